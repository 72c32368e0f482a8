#pragma once

#include <string>

#include "platform/core/Instances.h"

namespace fennimar {

/// The login gate: asks the web server whether this client may log in just now.
class ServerHelper : public Single<ServerHelper> {
public:
    enum class Verdict { ENABLED, REASON_MAINTENANCE, REASON_OFFLINE, REASON_VERSION };

    /// One for each request.
    static constexpr Event<Verdict> CHECK_LOGINS{"checkLogins"};

    /// Does nothing while a request is on its way.
    void checkLoginsEnabled();
    /// The number of stock guest pictures, as the latest answer gave it.
    int avatarCount() const { return _avatarCount; }

private:
    void onAnswer(const std::string& body);
    void finish(Verdict verdict);

    bool _isPending = false;
    int _avatarCount = 0;
};

} // namespace fennimar
