/*
 * Takes a link or an image through the checks that come before the social network's share dialog.
 * The path runs from start(), which looks at support and at the player's setting, to
 * checkPermission(), which may log in, and on to openDialog(). Wherever it stops, the outcome goes
 * to the caller's `onShared`.
 */
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/share/Popup_ShareDisabled.h"
#include "shell/Config.h"
#include "shell/popups/PopupManager.h"

namespace fennimar {

namespace {

/// One share on its way to the dialog. Each step hands a copy to the next, so it outlasts whoever started it.
struct Share {
    SocialNetwork::LinkContent content;
    SessionManager::OnShared onShared;

    void start() const {
        // This outcome is reported before shareLink() returns, so callers must set up their own
        // state before they call it.
        if (!socialNetwork().isSupported()) return onShared({.error = "Facebook is not supported"});
        if (UserData::Instance().facebookShare()) return checkPermission();
        // The lambdas capture `*this` by value because the Share is a temporary that ends with
        // shareLink() or shareImage(), long before the player answers.
        PopupManager::Instance().push(make<Popup_ShareDisabled>(
            [*this] { checkPermission(); }, [*this] { onShared({.error = "Facebook sharing is disabled"}); }));
    }

    void checkPermission() const {
        // With an access token at hand, no login is shown.
        if (socialNetwork().accessToken()) return openDialog();
        socialNetwork().logInWithPublishPermissions({}, [*this](const SocialNetwork::Outcome& logIn) {
            // `success` alone is not enough: a login that is marked as cancelled or that carries
            // an error text also ends the share.
            if (logIn.success && !logIn.userCancelled && logIn.error.empty()) return openDialog();
            onShared({.userCancelled = logIn.userCancelled, .error = "Unable to get Facebook Publish Permissions"});
        });
    }

    void openDialog() const {
        // Stored before the dialog has answered, so sharing stays switched on even if this share
        // fails.
        UserData::Instance().setFacebookShare(true);
        socialNetwork().shareLinkDialog(content, [*this](const SocialNetwork::Outcome& dialog) {
            onShared({.success = dialog.success, .error = dialog.success ? "" : "Failed to share"});
        });
    }
};

} // namespace

void SessionManager::shareLink(const std::string& link, OnShared onShared) {
    Share{{.contentUrl = link}, std::move(onShared)}.start();
}

// The image's address serves both as the picture and as the link's target.
void SessionManager::shareImage(const std::string& imageUrl, const std::string& caption, OnShared onShared) {
    Share{{.contentUrl = imageUrl, .imageUrl = imageUrl, .title = Config::GAME_NAME, .description = caption},
          std::move(onShared)}
        .start();
}

} // namespace fennimar
