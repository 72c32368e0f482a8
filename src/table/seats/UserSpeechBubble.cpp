/*
 * Shows a chat line in a balloon that rises into place, stays and sinks away again. The tween
 * moves an inner sprite and not this object, so the position that the owner set is never
 * disturbed.
 */
#include "table/seats/UserSpeechBubble.h"

#include "platform/motion/Clock.h"
#include "shell/text/ProfanityUtil.h"
#include "shell/text/StringUtil.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"
#include "ui/controls/FallbackLabel.h"

namespace fennimar {

namespace {

constexpr double TAIL_HEIGHT = 0.25;

constexpr double RISE_SECONDS = 0.5;
constexpr double STAY_SECONDS = 2.5;

} // namespace

UserSpeechBubble::UserSpeechBubble(double height) : _bubble(addChild(make<Sprite>())) {
    const auto balloon = _bubble->addChild(Kernel::image(Resource::GFX_TABLE_PROFILE_SPEECH_BUBBLE));
    fitHeight(*balloon, height);
    place(*balloon, {}, Anchor::BOTTOM);
    Rect area = balloon->bounds();
    // Keeps the text out of the tail: a balloon 40 high leaves the upper 30 for it.
    area.height *= 1 - TAIL_HEIGHT;
    _text = _bubble->addChild(makeOver<FallbackLabel>(area, Theme::TABLE_USER_CHAT_BUBBLE_LABEL));
    setTouchable(false);
    setMessage({});
}

void UserSpeechBubble::setMessage(std::string_view message) {
    // A new message cuts off the one on show and starts again from below, one bubble height down
    // and invisible.
    clock().removeTweens(*_bubble);
    _bubble->setY(_bubble->height());
    _bubble->setAlpha(0);
    if (message.empty()) return;

    _text->setText(StringUtil::parseHTML(ProfanityUtil::makeStringSafe(message)));
    // Rises for 0.5 seconds, stays for 2.5 and goes back in 0.5, so it ends hidden with no further
    // call.
    clock().tween(*_bubble, RISE_SECONDS).to(Y, 0).to(ALPHA, 1).ease(EASE_OUT_BACK).thereAndBack(STAY_SECONDS);
}

} // namespace fennimar
