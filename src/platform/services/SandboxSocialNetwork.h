#pragma once

#include "platform/services/SocialNetwork.h"

namespace fennimar {

/// A stand-in for the social network on a simulated phone. It shows no dialogs and posts nothing anywhere.
///
/// Each installation is one member, whose access token is a secret kept in its storage. The member's id is the start of
/// that token's digest, which is how the local server checks it without a network to ask.
class SandboxSocialNetwork final : public SocialNetwork {
public:
    /// How the member answers every log-in and dialog.
    enum class Answer { AGREE, CANCEL, FAIL };

    void setAnswer(Answer answer) { _answer = answer; }
    const std::vector<LinkContent>& sharedLinks() const { return _sharedLinks; }
    const std::vector<GameRequest>& sentRequests() const { return _sentRequests; }

    bool isSupported() const override { return true; }
    void initialise(const std::string& applicationId, Callback<> onReady) override;
    void setPreferences(const Preferences&) override {}

    std::optional<AccessToken> accessToken() const override;
    void logInWithReadPermissions(const std::vector<std::string>& permissions, OnOutcome onOutcome) override;
    void logInWithPublishPermissions(const std::vector<std::string>& permissions, OnOutcome onOutcome) override;
    void logOut() override;

    void graphRequest(const std::string& path, const Form& parameters, Callback<const Json&> onAnswer) override;
    void shareLinkDialog(const LinkContent& content, OnOutcome onOutcome) override;
    void gameRequestDialog(const GameRequest& request, Callback<const GameRequestAnswer&> onAnswer) override;

private:
    Outcome outcome() const;

    Answer _answer = Answer::AGREE;
    std::vector<LinkContent> _sharedLinks;
    std::vector<GameRequest> _sentRequests;
};

} // namespace fennimar
