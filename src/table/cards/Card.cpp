/*
 * Draws a card as two pictures, front and back, inside a turning sprite that itself sits inside a
 * tilting one. Turns go through `turnTo`, which rotates the inner sprite, and `showFacingSide`
 * then shows the one picture that the camera sees. Because the turn belongs to the inner sprite,
 * tweens on the card itself, such as moves and fades, run independently of it.
 */
#include "table/cards/Card.h"

#include "platform/display/Layout.h"
#include "platform/display/Sprite3D.h"
#include "platform/motion/Clock.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

constexpr double FACE_UP = 0;
constexpr double FACE_DOWN = radians(180);

constexpr double FADE_SECONDS = 0.5;
constexpr double PULSE_SECONDS = 0.6;
constexpr double PULSE_HOLD_SECONDS = 1;

} // namespace

Ref<Texture> Card::pictureOf(std::string_view size, std::string_view code) {
    const std::string name = Resource::getCardSprite(size, code);
    // An empty name means that the code has no picture, and the back stands in for it.
    return Kernel::texture(name.empty() ? Resource::getCardSprite(size, BACK) : name);
}

Card::Card(std::string_view size, std::string_view front, std::string_view back)
    : _size(size),
      _frontValue(front),
      _backValue(back),
      _tilt(addChild(make<Sprite3D>())),
      _flip(_tilt->addChild(make<Sprite3D>())),
      _front(_flip->addChild(make<Image>(pictureOf(size, front)))),
      _back(_flip->addChild(make<Image>(pictureOf(size, back)))) {
    setFaceSize(_front->size());
    // The first arrival on stage lays the card face down, whatever turn it was given before. Later
    // arrivals keep the turn and just choose the visible side again, since that choice is skipped
    // off stage.
    listen(*this, ADDED_TO_STAGE, [this, isFirst = true]() mutable {
        if (std::exchange(isFirst, false)) showBack(false);
        showFacingSide();
    });
}

void Card::updateCard(std::string_view front, std::string_view back) {
    const auto update = [this](Image& face, std::string& value, std::string_view code) {
        if (code.empty() || code == value) return;
        value = code;
        face.setTexture(pictureOf(_size, code));
    };
    update(*_front, _frontValue, front);
    update(*_back, _backValue, back);
}

void Card::showFront(bool animate, double duration) {
    turnTo(FACE_UP, animate, duration);
}

void Card::showBack(bool animate, double duration) {
    turnTo(FACE_DOWN, animate, duration);
}

void Card::fadeAway(bool animate) {
    clock().removeTweens(*this);
    if (animate) {
        // The card turns over after the fade has ended, so its face does not vanish while it can
        // still be seen. `showBack` also ends a turn that is under way.
        clock().tween(*this, FADE_SECONDS).to(ALPHA, 0).onComplete(guarded([this] { showBack(false); }));
    } else {
        setAlpha(0);
        showBack(false);
    }
}

Tween& Card::pulse() {
    return clock().tween(*this, PULSE_SECONDS).thereAndBack(PULSE_HOLD_SECONDS);
}

double Card::rotationX() const {
    // The tilt can still be read after disposal, and is then 0.
    return isDisposed() ? 0 : _tilt->rotationX();
}

void Card::setRotationX(double angle) {
    _tilt->setRotationX(angle);
}

void Card::setFaceSize(Size size) {
    _faceSize = size;
    for (Image* face : {_front.get(), _back.get()}) {
        face->setSize(size);
        face->alignPivot();
    }
    // Mirrored, so that it reads the right way round after half a turn.
    _back->setScaleX(-std::abs(_back->scaleX()));
}

void Card::turnTo(double angle, bool animate, double duration) {
    // A turn still running would fight the new one over the same angle.
    clock().removeTweens(*_flip);
    if (animate) {
        clock().tween(*_flip, duration).to(ROTATION_Y, angle).onUpdate(guarded(&Card::showFacingSide));
    } else {
        _flip->setRotationY(angle);
        showFacingSide();
    }
}

void Card::showFacingSide() {
    if (!isOnStage()) return;
    // The camera's position is measured from the turning sprite, so its z changes sign as the card
    // passes edge-on, and the pictures swap at that moment, tilt included.
    const bool seesFront = _flip->cameraPosition().z < 0;
    _front->setVisible(seesFront);
    _back->setVisible(!seesFront);
}

} // namespace fennimar
