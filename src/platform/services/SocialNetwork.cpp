/*
 * Provides a social network service for a run in which no other has been made: sign-in, dialogs
 * and graph requests all fail. Answers go through the delivery queue, so a callback does not run
 * inside the call that asked for it.
 */
#include "platform/services/SocialNetwork.h"

#include "platform/runtime/DeliveryQueue.h"

namespace fennimar {

namespace {

/// The desktop's: nobody is signed in, and whatever is asked for fails.
class AbsentSocialNetwork final : public SocialNetwork {
public:
    bool isSupported() const override { return false; }

    // Still reports ready, so code that waits for the start can go on.
    void initialise(const std::string&, Callback<> onReady) override { deliveries().post(std::move(onReady)); }
    void setPreferences(const Preferences&) override {}

    std::optional<AccessToken> accessToken() const override { return std::nullopt; }
    void logInWithReadPermissions(const std::vector<std::string>&, OnOutcome onOutcome) override { fail(onOutcome); }
    void logInWithPublishPermissions(const std::vector<std::string>&, OnOutcome onOutcome) override { fail(onOutcome); }
    void logOut() override {}

    void graphRequest(const std::string&, const Form&, Callback<const Json&> onAnswer) override {
        deliveries().post([onAnswer] { onAnswer({}); });
    }
    void shareLinkDialog(const LinkContent&, OnOutcome onOutcome) override { fail(onOutcome); }
    void gameRequestDialog(const GameRequest&, Callback<const GameRequestAnswer&> onAnswer) override {
        deliveries().post([onAnswer] { onAnswer({}); });
    }

private:
    // Captures a copy of the callback, since the reference may be gone when the queue runs.
    // userCancelled stays false, which tells this failure from a cancelled dialog.
    static void fail(const OnOutcome& onOutcome) {
        deliveries().post([onOutcome] { onOutcome({.error = "The social network is not available on this device"}); });
    }
};

} // namespace

SocialNetwork& socialNetwork() {
    // Another service must be made before the first call, or the absent one takes its place.
    if (!SocialNetwork::instanceExists()) make<AbsentSocialNetwork>();
    return SocialNetwork::Instance();
}

} // namespace fennimar
