/*
 * Shows one gift picture with its name and brings it to its place. updateGift fills in both and
 * leaves the view transparent; move then reveals it, either at once or by a flight whose end sets
 * off a pulse of the picture and a blink of the name. Both methods begin with rest, so effects of
 * an earlier flight do not run on into the next.
 */
#include "table/felt/TableGift.h"

#include "platform/kit/ImageLoader.h"
#include "platform/motion/Clock.h"
#include "style/Theme.h"
#include "table/ShownTable.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr double PICTURE_SIZE = 0.0684;
/// In picture heights below the origin.
constexpr double NAME_TOP = 0.6;

constexpr double FLIGHT_SECONDS = 0.5;
constexpr double BLINK_SECONDS = 0.25;
constexpr double PULSE_SECONDS = 0.15;
constexpr double PULSE_SCALE = 1.4;

} // namespace

TableGift::TableGift()
    : _picture(addChild(make<ImageLoader>())), _name(addChild(make<Label>(Theme::GOLD_TINY_BOLD_LABEL_TIGHT))) {
    const double side = pictureSide();
    // The default style has a size of its own for a loader.
    _picture->validate();
    _picture->setSize(side, side);
    // The pivot in the middle makes the pulse grow evenly to all sides; the shift by half a side
    // then brings the left edge back to the origin.
    _picture->setPivot(side / 2, side / 2);
    _picture->setX(side / 2);
    setTouchable(false);
    setAlpha(0);
}

double TableGift::pictureSide() {
    return ofFeltHeight(PICTURE_SIZE);
}

void TableGift::updateGift(const std::string& giftUrl, const std::string& giftName) {
    rest();
    setAlpha(0);
    _picture->setAddress(giftUrl);
    _name->setText(giftName);
    // The picture reaches half its height below the origin, so 0.6 leaves a gap of a tenth of that
    // height above the name.
    place(*_name, {_picture->x(), NAME_TOP * _picture->height()}, Anchor::TOP);
}

void TableGift::move(bool animate, Point from, Point to) {
    rest();
    setPosition(animate ? from : to);
    setAlpha(animate ? 0 : 1);
    if (!animate) return;
    clock()
        .tween(*this, FLIGHT_SECONDS)
        .to(X, to.x)
        .to(Y, to.y)
        .to(ALPHA, 1)
        .onComplete(guarded(&TableGift::moveComplete));
}

// Scale and name alpha are put back by hand because a pulse or blink cut off midway would
// otherwise leave the picture enlarged or the name showing.
void TableGift::rest() {
    clock().removeTweens(*this);
    clock().removeTweens(*_picture);
    clock().removeTweens(*_name);
    _picture->setScale(1);
    _name->setAlpha(0);
}

void TableGift::moveComplete() {
    clock().tween(*_name, BLINK_SECONDS).to(ALPHA, 1).thereAndBack(BLINK_SECONDS);
    clock().tween(*_picture, PULSE_SECONDS).to(SCALE, PULSE_SCALE).thereAndBack(PULSE_SECONDS);
}

} // namespace fennimar
