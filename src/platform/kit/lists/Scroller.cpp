/*
 * Lays out a clipped window over moving content and keeps the axis, the content and the bar in
 * step. Setting or stopping the position acts on the axis and then invalidates through followAxis.
 * Layout arranges the content, gives the axis its range, shifts the content by the position,
 * passes both to the bar and raises `SCROLL` if the position differs from the one last announced.
 * A change made on the bar returns through setScrollPosition, while `_updatingBar` keeps layout's
 * own changes from doing so.
 */
#include "platform/kit/lists/Scroller.h"

#include <algorithm>

#include "platform/display/Layout.h"

namespace fennimar {

namespace {

/// A step button moves the content by this share of the view.
constexpr double STEP_SHARE = 0.1;
// Content that exceeds the view by no more than this counts as fitting, so that inexact sums do
// not bring up a bar.
constexpr double ROUNDING_ERROR = 1e-6;
/// Rows that come into view may change the range, and so the position, and so the rows in view.
constexpr int MAX_ARRANGEMENTS = 10;

} // namespace

Scroller::Scroller()
    : _window(addChild(make<Sprite>())),
      _clip(clip(*_window, {0, 0, 1, 1})),
      _content(_window->addChild(make<Sprite>())) {
    listen(*this, TOUCH, &Scroller::onTouch);
    listen(*this, WHEEL, &Scroller::onWheel);
}

void Scroller::setScrollPosition(double position) {
    _axis.jumpTo(position);
    followAxis();
}

void Scroller::stopScrolling() {
    _tracking = false;
    _axis.settle();
    followAxis();
}

DisplayObject* Scroller::hitTest(Point local) {
    if (!localBounds().contains(local)) return nullptr;
    DisplayObject* child = Control::hitTest(local);
    // An empty spot between the children answers as the scroller itself, so that a drag or the
    // wheel works there too.
    return child ? child : this;
}

bool Scroller::overflows(double contentLength, double viewLength) const {
    return contentLength > viewLength + ROUNDING_ERROR;
}

void Scroller::commit() {
    if (isInvalid(Invalid::PARTS)) makeBar();
    if (!_bar) return;
    _bar->setDirection(scrollDirection());
    _bar->setEnabled(isEnabled());
    _bar->validate();
}

void Scroller::makeBar() {
    if (_bar) _bar->dispose();
    _bar = _barFactory.value ? addChild(_barFactory.value()) : nullptr;
    if (!_bar) return;
    listen(*_bar, CHANGE, &Scroller::onBarChange);
    listen(*_bar, ScrollBarBase::BEGIN_INTERACTION, &Scroller::stopScrolling);
}

Size Scroller::measure() {
    const Size bar = barRoom();
    const Size content = arrangeContent({room().width - bar.width, room().height - bar.height});
    return padded({content.width + bar.width, content.height + bar.height});
}

void Scroller::layout() {
    const double length = arrangeInRange();
    const bool needsBar = _policy.value == ScrollPolicy::ON ||
                          (_policy.value == ScrollPolicy::AUTO && overflows(length, along(_viewPort.size())));
    // barRoom depends on `_overflows`, so showing or hiding a fixed bar changes the view and the
    // content must be arranged again. The need for a bar is not decided anew afterwards, which
    // keeps it from flipping to and fro within one layout. Under `ON` the flag is set for short
    // content too.
    if (std::exchange(_overflows, needsBar) != needsBar) arrangeInRange();

    fillBackground(length);
    _window->setPosition(_viewPort.x, _viewPort.y);
    _clip->setSize(_viewPort.size());
    _content->setPosition(isVertical() ? Point{0, -scrollPosition()} : Point{-scrollPosition(), 0});
    if (_bar) layoutBar();
    if (std::exchange(_announcedPosition, scrollPosition()) != scrollPosition()) dispatch(SCROLL);
}

void Scroller::fillBackground(double contentLength) {
    Rect area = backgroundArea();
    if (_backgroundFollowsContent && contentLength < along(_viewPort.size())) {
        // The end is measured in the scroller's own coordinates: content 50 long in a view that
        // starts at 10 gives a background from 0 a height of 60.
        const double end = contentLength + (isVertical() ? _viewPort.y : _viewPort.x);
        (isVertical() ? area.height : area.width) = std::max(0.0, end - (isVertical() ? area.y : area.x));
    }
    _background.fill(area);
    if (DisplayObject* skin = _background.get()) skin->setVisible(area.width > 0 && area.height > 0);
}

Size Scroller::barRoom() const {
    if (!scrollBar() || !_fixedBar) return {};
    return isVertical() ? Size{_bar->width(), 0} : Size{0, _bar->height()};
}

double Scroller::arrangeInRange() {
    const Rect area = innerArea();
    const Size bar = barRoom();
    _viewPort = {area.x, area.y, std::max(0.0, area.width - bar.width), std::max(0.0, area.height - bar.height)};

    const double viewLength = along(_viewPort.size());
    double length = 0;
    for (int pass = 0; pass < MAX_ARRANGEMENTS; ++pass) {
        length = along(arrangeContent(_viewPort.size()));
        const double arrangedAt = scrollPosition();
        _axis.setMaximum(overflows(length, viewLength) ? length - viewLength : 0);
        // The content was arranged for the position before setMaximum, which may have brought it
        // into range. After a jump to 450, content 500 long in a view of 100 goes back to 400 and
        // is arranged again; an unchanged position ends the loop.
        if (scrollPosition() == arrangedAt) break;
    }
    return length;
}

void Scroller::layoutBar() {
    _bar->setVisible(_overflows);
    _updatingBar = true;
    _bar->setRange(0, maxScrollPosition());
    _bar->setValue(scrollPosition());
    _updatingBar = false;

    // The page is to the range what the view is to the content, so that a resizing thumb shows the share in view.
    const double view = along(_viewPort.size());
    // A view of 100 over content of 400 has a range of 300 and a page of 75, a quarter in both
    // cases. The lower bound of 1 avoids dividing by zero.
    _bar->setPage(maxScrollPosition() * view / std::max(1.0, maxScrollPosition() + view));
    _bar->setStep(STEP_SHARE * view);

    const Rect area = innerArea();
    if (isVertical()) {
        _bar->setHeight(area.height);
        _bar->setPosition(area.right() - _bar->width(), area.y);
    } else {
        _bar->setWidth(area.width);
        _bar->setPosition(area.x, area.bottom() - _bar->height());
    }
    _bar->validate();
}

void Scroller::onBarChange() {
    if (!_updatingBar) setScrollPosition(_bar->value());
}

void Scroller::onDispose() {
    _barFactory = {};
    Control::onDispose();
}

} // namespace fennimar
