/*
 * Offers the Facebook picture, where there is one, and the numbered avatars, and saves the choice
 * by a web request. The request's success only refreshes the avatar; the popup closes when the
 * "rUA" reply for this user arrives and the new address matches an entry. At most one request is
 * kept, and it is disposed of with the popup.
 */
#include "social/pickers/Popup_AvatarSelect.h"

#include <fmt/core.h>

#include "platform/core/Fields.h"
#include "session/ServerConnection.h"
#include "session/ServerHelper.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "session/WebRequests.h"
#include "shell/Config.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

// Negative, so that it cannot collide with the avatars' ids, which count from 0.
constexpr int SOCIAL_PICTURE = -1;

std::string socialPictureUrl(std::string_view size) {
    return fmt::format("{}{}/picture?type={}", Config::FACEBOOK_PICTURE_URL, SessionManager::Instance().facebookId(),
                       size);
}

} // namespace

Popup_AvatarSelect::Popup_AvatarSelect()
    : BaseProfilePicker("AVATAR_SELECT_TITLE", Theme::AVATAR_SELECT_ITEM_RENDERER) {
    if (SessionManager::Instance().isFacebookUser()) {
        _images.push_back(make<ImageSelectData>(SOCIAL_PICTURE, socialPictureUrl("large")));
    }
    // Ids count from 0 but addresses from 1: three avatars have the ids 0 to 2 and the addresses
    // for 1 to 3.
    for (int id = 0; id < ServerHelper::Instance().avatarCount(); ++id) {
        _images.push_back(make<ImageSelectData>(id, WebRequests::guestAvatarUrl(id + 1)));
    }
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Popup_AvatarSelect::onReply);
}

bool Popup_AvatarSelect::isCurrent(const ImageSelectData& entry) const {
    // Entries are recognised by address alone, so they must hold the same form as `avatarUrl()`;
    // for the Facebook picture that is the large one.
    return entry.iconSource() == UserData::Instance().avatarUrl();
}

void Popup_AvatarSelect::send(const ImageSelectData& choice) {
    const std::string large = choice.iconSource();
    // Only the Facebook picture has a separate normal size; an avatar sends one address for both.
    const std::string normal = choice.id() == SOCIAL_PICTURE ? socialPictureUrl("normal") : large;
    abandonRequest();
    _request = SessionManager::Instance().setGuestDetails(
        {{"picture_url", normal}, {"picture_url_large", large}},
        [](const std::string&) { UserData::Instance().refreshAvatar(); }, [this](const WebError&) { forgetChoice(); });
}

void Popup_AvatarSelect::onReply(const Reply& reply) {
    // `UserData` has listened since the login, so it holds the new address already.
    if (reply.name() == "rUA" && reply.text(2) == SessionManager::Instance().userId()) showCurrent();
}

void Popup_AvatarSelect::abandonRequest() {
    if (_request) _request->dispose();
}

// The request's error callback holds `this`, so it has to be dropped before the popup goes.
void Popup_AvatarSelect::onDispose() {
    abandonRequest();
    BaseProfilePicker::onDispose();
}

} // namespace fennimar
