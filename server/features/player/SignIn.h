#pragma once

#include "server/protocol/Routes.h"

namespace fennimar::server {

/// The login gate, the web session that opens or finds an account, and a change of name or picture.
void addSignIn(Routes& routes);

/// The address of the account's picture, in exactly the form that the client's picker builds.
std::string pictureAddress(const Deployment& deployment, const Account& account);

} // namespace fennimar::server
