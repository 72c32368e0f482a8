/*
 * Shows a remotely loaded flag picture, stretched over the button's inner area at each layout.
 */
#include "social/leaderboard/LeaderboardFlagButton.h"

#include "platform/display/Layout.h"
#include "shell/pictures/FlagButton.h"
#include "shell/pictures/RemotePicture.h"
#include "style/Theme.h"

namespace fennimar {

LeaderboardFlagButton::LeaderboardFlagButton()
    : Button(Theme::LEADERBOARD_FLAG_BUTTON), _picture(addChild(make<RemotePicture>(FlagButton::FlagTextureCache()))) {}

void LeaderboardFlagButton::updateFlag(int flagId) {
    // `exchange` stores the new id and yields the old one, so a repeated flag sets no address
    // again. The initial -1 lets flag 0 through.
    if (std::exchange(_flagId, flagId) != flagId) _picture->setAddress(FlagButton::flagAddress(flagId));
}

void LeaderboardFlagButton::layout() {
    Button::layout();
    stretchOver(*_picture, innerArea());
}

} // namespace fennimar
