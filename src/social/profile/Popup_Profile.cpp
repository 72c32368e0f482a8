/*
 * Settles which player is meant and builds the tabs as soon as a name is known. setup() either
 * does so at once or sends "gPPN", in which case onReply() does it when "rPPN" arrives. The
 * Friends tab calls setup() again, so the same popup moves on to the chosen buddy.
 */
#include "social/profile/Popup_Profile.h"

#include "platform/core/Fields.h"
#include "platform/net/game/User.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/text/StringData.h"
#include "social/buddies/Screen_Profile_Blocked.h"
#include "social/buddies/Screen_Profile_Friends.h"
#include "social/profile/Screen_Profile_Experience.h"
#include "social/profile/Screen_Profile_Profile.h"
#include "social/profile/Screen_Profile_Trophies.h"

namespace fennimar {

namespace {

constexpr std::string_view UNKNOWN_NAME = "Unknown";

TabData tab(std::string_view labelId, TabData::ScreenFactory screen) {
    return {.label = StringData::getString(labelId), .screen = std::move(screen)};
}

} // namespace

void Popup_Profile::open(const std::string& userId, const std::string& userName, const User* user) {
    const auto profile = make<Popup_Profile>();
    profile->setup(userId, userName, user);
    // Open profiles are popped before the push, otherwise the new one would be popped as well.
    PopupManager::Instance().popType<Popup_Profile>();
    PopupManager::Instance().push(profile);
}

Popup_Profile::Popup_Profile() {
    // An empty title brings the cross, for the wait for a name.
    setTitle("");
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Popup_Profile::onReply);
}

void Popup_Profile::setup(const std::string& userId, const std::string& userName, const User* user) {
    // A room user's getName() serves as the database id, while getId() is a separate number that
    // stays 0 when no user is given.
    _userId = userId.empty() && user ? user->getName() : userId;
    _sfsId = user ? user->getId() : 0;

    const std::string name = userName.empty() && user ? user->getVariable("realName") : userName;
    // A name of "Unknown" counts as missing, so setup("12", "Unknown") asks for the name of 12 and
    // leaves the tabs as they are until the answer.
    if (name.empty() || name == UNKNOWN_NAME) {
        sendToZone("gPPN", Json::object({{"target_dbid", _userId}}));
    } else {
        showTabs(name);
    }
}

void Popup_Profile::onReply(const Reply& reply) {
    // Comparing the id drops a late answer for a player whom setup() has since replaced. An empty
    // name keeps the popup waiting.
    if (reply.name() == "rPPN" && reply.text(2) == _userId && !reply.text(3).empty()) showTabs(reply.text(3));
}

void Popup_Profile::showTabs(const std::string& userName) {
    // No user is passed for a buddy, so _sfsId goes back to 0.
    const auto viewBuddy = guarded([this](const FriendData& buddy) { setup(buddy.userId, buddy.label()); });
    std::vector tabs{
        tab("PROFILE_PROFILE_TITLE", screenOf<Screen_Profile_Profile>(_userId, userName, _sfsId)),
        tab("PROFILE_TROPHIES_TITLE", screenOf<Screen_Profile_Trophies>(_userId)),
        tab("PROFILE_FRIENDS_TITLE", screenOf<Screen_Profile_Friends>(_userId, viewBuddy)),
        tab("PROFILE_EXPERIENCE_TITLE", screenOf<Screen_Profile_Experience>(_userId)),
    };
    if (_userId == SessionManager::Instance().userId()) {
        tabs.push_back(tab("PROFILE_BLOCKED_TITLE", screenOf<Screen_Profile_Blocked>()));
    }
    setTabs(std::move(tabs));
}

} // namespace fennimar
