#pragma once

#include <string>
#include <string_view>

#include "platform/display/Sprite.h"

namespace fennimar {

class Image;
class Sprite3D;
class Texture;
class Tween;

/// A playing card that turns over and tilts in perspective. Its origin is its centre, and it lies face down when it
/// first comes on stage.
class Card : public Sprite {
public:
    static constexpr double DEFAULT_ROTATION_DURATION = 0.5;
    static constexpr std::string_view BACK = "BACK";
    /// The alpha of a card that is no part of the winning hand.
    static constexpr double DIMMED = 0.3;

    /// A code without a picture gives the back of a card.
    static Ref<Texture> pictureOf(std::string_view size, std::string_view code);

    /// `size` names the set of pictures, "BIG" or "PLAYER"; the faces are card codes.
    Card(std::string_view size, std::string_view front, std::string_view back);

    const std::string& frontValue() const { return _frontValue; }
    const std::string& backValue() const { return _backValue; }
    /// An empty code leaves its face as it is.
    void updateCard(std::string_view front, std::string_view back = {});

    void showFront(bool animate = true, double duration = DEFAULT_ROTATION_DURATION);
    void showBack(bool animate = true, double duration = DEFAULT_ROTATION_DURATION);

    /// Fades it out, and then lays it face down.
    void fadeAway(bool animate);
    /// A tween that plays out, rests and plays back, for showing whether the card is part of a winning hand.
    Tween& pulse();

    double rotationX() const;
    void setRotationX(double angle);

    /// The size of the faces, however the card is scaled, turned or tilted.
    double width() const override { return _faceSize.width; }
    double height() const override { return _faceSize.height; }
    void setWidth(double width) override { setFaceSize({width, height()}); }
    void setHeight(double height) override { setFaceSize({width(), height}); }

private:
    void setFaceSize(Size size);
    void turnTo(double angle, bool animate, double duration);
    void showFacingSide();

    std::string _size;
    std::string _frontValue;
    std::string _backValue;
    Size _faceSize;
    Ref<Sprite3D> _tilt;
    Ref<Sprite3D> _flip;
    Ref<Image> _front;
    Ref<Image> _back;
};

inline constexpr Property<Card> CARD_TILT{&Card::rotationX, &Card::setRotationX};

} // namespace fennimar
