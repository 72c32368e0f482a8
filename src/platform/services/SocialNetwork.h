#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Form.h"
#include "platform/core/Instances.h"
#include "platform/core/Json.h"

namespace fennimar {

/// The social network's service on this device: sign-in, the player's id, sharing and game requests. Every callback is
/// called exactly once, between frames.
class SocialNetwork : public Single<SocialNetwork> {
public:
    struct AccessToken {
        std::string text;
        /// In seconds since the Unix epoch.
        double expiry = 0;
    };

    /// How a log-in or a dialog ended.
    struct Outcome {
        bool success = false;
        bool userCancelled = false;
        std::string error;
    };

    struct Preferences {
        enum class LogIn { NATIVE, NATIVE_WITH_WEB_FALLBACK };
        enum class ShareDialog { AUTOMATIC, WEB };
        enum class Audience { ONLY_ME, FRIENDS };

        LogIn logIn = LogIn::NATIVE_WITH_WEB_FALLBACK;
        ShareDialog shareDialog = ShareDialog::AUTOMATIC;
        Audience audience = Audience::FRIENDS;
    };

    struct LinkContent {
        std::string contentUrl;
        std::string imageUrl;
        std::string title;
        std::string description;
    };

    struct GameRequest {
        std::string message;
        std::vector<std::string> recipients;
        bool frictionless = false;
    };

    /// The request id is empty when the dialog was cancelled or failed. The network names the recipients in either
    /// list.
    struct GameRequestAnswer {
        std::string requestId;
        std::vector<std::string> recipients;
        std::vector<std::string> to;
    };

    using OnOutcome = Callback<const Outcome&>;

    virtual bool isSupported() const = 0;

    /// The service writes no diagnostics of its own.
    virtual void initialise(const std::string& applicationId, Callback<> onReady) = 0;
    virtual void setPreferences(const Preferences& preferences) = 0;

    /// The token held, which may have expired.
    virtual std::optional<AccessToken> accessToken() const = 0;
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions, OnOutcome onOutcome) = 0;
    virtual void logInWithPublishPermissions(const std::vector<std::string>& permissions, OnOutcome onOutcome) = 0;
    virtual void logOut() = 0;

    /// A GET request to the network's graph, such as "/me" with `{{"fields", "id"}}`. The answer is null on failure.
    virtual void graphRequest(const std::string& path, const Form& parameters, Callback<const Json&> onAnswer) = 0;
    virtual void shareLinkDialog(const LinkContent& content, OnOutcome onOutcome) = 0;
    virtual void gameRequestDialog(const GameRequest& request, Callback<const GameRequestAnswer&> onAnswer) = 0;
};

/// The one that has been made for this run, or else the absent one.
SocialNetwork& socialNetwork();

} // namespace fennimar
