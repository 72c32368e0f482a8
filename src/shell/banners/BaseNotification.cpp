/*
 * Lays out a banner above the screen's top edge and moves it in and out. Sliding in also starts a
 * timer, and both the timer and the cross lead to animateOff, whose finished slide removes the
 * banner through NotificationManager.
 */
#include "shell/banners/BaseNotification.h"

#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/motion/Clock.h"
#include "shell/Kernel.h"
#include "shell/banners/NotificationManager.h"
#include "style/Resource.h"
#include "style/StyleNames.h"

namespace fennimar {

namespace {

constexpr double ANIMATION_DURATION = 0.5;
constexpr double DISPLAY_DURATION = 5;

constexpr double RIGHT_MARGIN = 0.02;
constexpr double CONTENT_HEIGHT = 0.91;

} // namespace

BaseNotification::BaseNotification(bool showClose) {
    const Rect& band = Kernel::headerBar;
    _bg = addChild(nineSlice(Kernel::texture(Resource::GFX_NOTIFICATIONS_BG), band));
    _contentArea = {0, 0, (1 - RIGHT_MARGIN) * band.width, CONTENT_HEIGHT * band.height};

    _close = addChild(make<Button>(StyleNames::NOTIFICATION_CROSS_BUTTON));
    _close->setVisible(showClose);
    // The cross is placed before the content area is narrowed, so it sits at the right end.
    placeIn(*_close, _contentArea, Anchor::RIGHT);
    listen(*_close, Button::TRIGGERED, &BaseNotification::animateOff);
    // A band of 1000 by 100 has a content area of 980 by 91; the cross takes 20 + 45.5 of that
    // width and leaves 914.5.
    if (showClose) _contentArea.width -= RIGHT_MARGIN * band.width + _contentArea.height / 2;

    setY(-band.height);
}

void BaseNotification::animateIn() {
    _slide = clock().tween(*this, ANIMATION_DURATION).to(Y, 0).ease(EASE_OUT);
    _timeout = clock().after(DISPLAY_DURATION, guarded(&BaseNotification::animateOff));
}

void BaseNotification::animateOff() {
    // Without these a pending timeout could start the slide again, and an unfinished slide in
    // would pull against the slide out.
    _timeout.cancel();
    _slide.cancel();
    _slide = clock()
                 .tween(*this, ANIMATION_DURATION)
                 .to(Y, -height())
                 .ease(EASE_OUT)
                 .onComplete(guarded(&BaseNotification::onAnimOffComplete));
}

void BaseNotification::onAnimOffComplete() {
    NotificationManager::Instance().pop(this);
}

} // namespace fennimar
