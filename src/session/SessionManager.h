#pragma once

#include "platform/core/Instances.h"

namespace fennimar {

// TODO: the web session and the credentials.
class SessionManager : public Single<SessionManager> {};

} // namespace fennimar
