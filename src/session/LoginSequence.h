#pragma once

#include "platform/core/Fields.h"
#include "platform/motion/Animation.h"
#include "session/ConnectHelper.h"

namespace fennimar {

/// The steps of one login, in their order. It is disposed when it ends or another begins, so late answers go unheard.
class LoginSequence : public Object {
public:
    void start();

private:
    void connect();
    void logIntoZone();
    void joinFirstRoom();
    void fetchMoneyTables();
    void onReply(const Reply& reply);
    void fetchProfile();
    void claimLaunchLink();
    void finish();

    void awaitServer();
    void onRefused(const std::string& error);
    void onConnectionFailed();
    void fail(ConnectHelper::Reason reason);

    Scheduled _timeout;
};

} // namespace fennimar
