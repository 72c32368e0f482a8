#pragma once

#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

class Button;
class Image;

/// A banner that slides down over the header band, and away again after five seconds or at a tap on its cross.
class BaseNotification : public Sprite {
public:
    explicit BaseNotification(bool showClose = true);

    /// Slides the banner away, and then removes it.
    virtual void animateOff();

protected:
    /// Runs at the push, before the banner is shown.
    virtual void init() {}
    virtual void animateIn();
    virtual void onAnimOffComplete();

    Ref<Image> _bg;
    Ref<Button> _close;
    /// What the cross and the banner's shadow leave for the content.
    Rect _contentArea;

private:
    friend class NotificationManager;

    Scheduled _slide;
    Scheduled _timeout;
};

} // namespace fennimar
