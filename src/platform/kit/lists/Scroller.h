#pragma once

#include "platform/kit/SkinPart.h"
#include "platform/kit/lists/ScrollAxis.h"
#include "platform/kit/lists/ScrollBarBase.h"

namespace fennimar {

class Quad;

enum class ScrollPolicy {
    /// Scrolls, and has its bar, when the content is longer than the view.
    AUTO,
    ON,
    OFF,
};

/// A clipped view of content that moves in one direction: by a finger's drag and throw, the mouse wheel, a scroll bar
/// or code. A drag that begins on a button scrolls and cancels the button's tap.
class Scroller : public Control {
public:
    /// The position has changed, for whatever reason.
    static constexpr Event<> SCROLL{"scroll"};

    Scroller();

    virtual Direction scrollDirection() const { return Direction::VERTICAL; }
    double scrollPosition() const { return _axis.position(); }
    void setScrollPosition(double position);
    /// As of the last validation.
    double maxScrollPosition() const { return _axis.maximum(); }
    bool isScrolling() const { return _axis.isDragged() || _axis.isMoving(); }
    void stopScrolling();

    void setScrollPolicy(ScrollPolicy policy) { assign(_policy, policy, Invalid::LAYOUT); }
    /// Without a factory there is no bar. The bar lies along the right or the bottom edge.
    void setScrollBarFactory(ScrollBarFactory factory) { assign(_barFactory, std::move(factory), Invalid::PARTS); }
    /// A fixed bar takes its own room beside the view; otherwise it floats over the content.
    void setFixedScrollBar(bool fixed) { change(_fixedBar, fixed, Invalid::LAYOUT); }
    /// Null while none is shown.
    ScrollBarBase* scrollBar() const { return _overflows ? _bar.get() : nullptr; }

    void setBackgroundSkin(Ref<DisplayObject> skin) { _background.set(std::move(skin)); }
    /// The background ends where the content ends, when it is shorter than the view, so that an empty list shows what
    /// lies beneath it rather than a blank panel.
    void setBackgroundFollowsContent(bool follows) { change(_backgroundFollowsContent, follows, Invalid::LAYOUT); }
    /// Where the content shows, as of the last validation.
    const Rect& viewPort() const { return _viewPort; }

    DisplayObject* hitTest(Point local) override;

protected:
    /// Lays out, in a view of this size, what is to be seen at the present position. Returns the whole content's size.
    virtual Size arrangeContent(Size view) = 0;
    virtual bool overflows(double contentLength, double viewLength) const;
    virtual Rect backgroundArea() const { return localBounds(); }
    /// The wheel was turned by so many notches, positive towards the end.
    virtual void scrollByWheel(double notches);
    /// A drag, a throw or a glide has ended.
    virtual void onCameToRest() {}

    void commit() override;
    Size measure() override;
    void layout() override;
    void onDispose() override;

    /// The parent of what scrolls.
    Sprite& content() const { return *_content; }
    ScrollAxis& axis() { return _axis; }
    /// Shows what was done to the axis, and keeps it running for as long as it moves.
    void followAxis();
    double along(Size size) const { return isVertical() ? size.height : size.width; }
    bool isVertical() const { return scrollDirection() == Direction::VERTICAL; }

private:
    void fillBackground(double contentLength);
    void makeBar();
    /// What a fixed bar that is shown takes from the view.
    Size barRoom() const;
    /// Sizes the view, arranges the content in it and returns the content's length.
    double arrangeInRange();
    void layoutBar();
    void onBarChange();

    bool canScroll() const;
    void onTouch(const Touch& touch);
    void onPress(const Touch& touch);
    void onMove(const Touch& touch);
    void onRelease(const Touch& touch);
    void beginDrag(const Touch& touch);
    void onWheel(const Wheel& wheel, Dispatch& dispatch);
    /// How far a point of the stage lies along the direction of scrolling.
    double offsetOf(Point global) const;
    void onFrame(double seconds);

    SkinPart _background{*this};
    Ref<Sprite> _window;
    Ref<Quad> _clip;
    Ref<Sprite> _content;
    Ref<ScrollBarBase> _bar;
    Styled<ScrollBarFactory> _barFactory;
    Styled<ScrollPolicy> _policy;
    ScrollAxis _axis;
    Rect _viewPort;
    double _announcedPosition = 0;
    bool _tracking = false;
    bool _fixedBar = false;
    bool _overflows = false;
    bool _updatingBar = false;
    bool _backgroundFollowsContent = false;
};

} // namespace fennimar
