#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/display/Filter.h"
#include "platform/display/Geometry.h"
#include "platform/display/Touch.h"
#include "platform/motion/Property.h"

namespace fennimar {

class Painter;
class Sprite;
struct Matrix3D;
struct Projection;

/// A node of the display tree: where it stands in its parent, how it is seen, and whether it takes touches.
///
/// Its pivot, a point of its own, stands at (x, y) of the parent, and it is scaled and turned about that point.
/// Disposing it takes it off its parent.
class DisplayObject : public Object {
public:
    /// It has got or lost a parent. Adding it again to the parent that it has raises neither.
    static constexpr Event<> ADDED{"added"};
    static constexpr Event<> REMOVED{"removed"};
    static constexpr Event<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr Event<> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Both bubble from the topmost object that was hit.
    static constexpr Event<Touch> TOUCH{"touch"};
    static constexpr Event<Wheel> WHEEL{"wheel"};

    DisplayObject();

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(Point position);

    Point pivot() const { return _pivot; }
    void setPivot(double x, double y);
    /// Puts the pivot at that place of the bounds as they are now.
    void alignPivot(Anchor anchor = Anchor::CENTRE);

    /// A negative scale mirrors.
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    virtual void setScaleX(double scale);
    virtual void setScaleY(double scale);
    void setScale(double scale);

    double rotation() const { return _rotation; }
    void setRotation(double angle);

    /// The size of `bounds()`. Setting it scales the object.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    Size size() const { return {width(), height()}; }
    void setSize(double width, double height);
    void setSize(Size size) { setSize(size.width, size.height); }
    /// Brings the size up to date, for an object that puts that work off.
    virtual void validate() {}

    /// At alpha 0 an object is not seen but still takes touches; an invisible one takes none.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool isVisible() const { return _visible; }
    void setVisible(bool visible);
    bool isTouchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    /// The object shows, and takes touches, only within its mask: an `Image` masks by its alpha, anything else by its
    /// bounds. A mask is never drawn. One that has no parent is placed in this object's own coordinates.
    DisplayObject* mask() const { return _mask && !_mask->isDisposed() ? _mask.get() : nullptr; }
    void setMask(DisplayObject* mask);
    bool isMask() const { return _masked != nullptr; }
    /// Drawn once with its mask onto a page that such objects share, and shown from there as one picture until what
    /// it paints changes: so that a row of masked pictures, each from a page of its own, draws in one call.
    bool isDrawnOnce() const { return _drawnOnce; }
    void setDrawnOnce(bool drawnOnce);

    const Filter& filter() const;
    void setFilter(const Filter& filter);

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The plain text that it draws itself, and the asset name of the picture; each empty when there is none.
    virtual std::string shownText() const { return {}; }
    virtual std::string shownPicture() const { return {}; }

    Sprite* parent() const { return _parent; }
    bool isOnStage() const { return _onStage; }
    /// Whether `other` is this object or lies anywhere within it.
    bool contains(const DisplayObject* other) const;
    /// Does not dispose it; that follows at the end of the frame if nothing else refers to it.
    void removeFromParent();

    /// What it covers in its own coordinates, in its parent's, in another object's and on the stage. Hidden and
    /// transparent children count; masks and filters do not.
    virtual Rect localBounds() const { return {}; }
    virtual Rect bounds() const { return transform().apply(localBounds()); }
    Rect boundsIn(const DisplayObject& space) const;
    Rect stageBounds() const;

    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// From its own coordinates to its parent's, any turn in depth left aside.
    virtual Matrix transform() const;
    /// From its own coordinates to the stage's.
    Projection stageProjection() const;

    /// The topmost object here that a point in its own coordinates touches. It is asked only when it is visible and
    /// touchable and its mask lets the point through.
    virtual DisplayObject* hitTest(Point local);
    /// Applies those conditions to a point in the parent's coordinates.
    DisplayObject* hitTestFromParent(Point point);

    virtual void paint(Painter&) {}
    /// Whether it is turned out of its parent's plane.
    virtual bool hasDepth() const { return false; }
    /// Changes whenever what it paints does, to a value that no object has had before.
    std::uint64_t revision() const { return _revision; }

protected:
    ~DisplayObject() override;
    void onDispose() override;
    Object* eventParent() const override;

    /// What `paint` draws has changed.
    void requestRedraw();
    /// As `transform()`, and from there to the stage, with the turns in depth.
    virtual Matrix3D transform3D() const;
    Matrix3D stageTransform3D() const;

private:
    friend class Sprite;
    friend class Stage;

    template <class T>
    void changePlacement(T& property, const T& value);
    void redrawSurroundings();
    /// The object in whose coordinates it stands.
    const DisplayObject* frame() const;
    virtual void setOnStage(bool onStage);

    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _onStage = false;
    bool _drawnOnce = false;
    std::uint64_t _revision = 0;
    Sprite* _parent = nullptr;
    Ref<DisplayObject> _mask;
    Weak<DisplayObject> _masked;
    std::unique_ptr<Filter> _filter;
    std::string _name;
};

inline constexpr Property<DisplayObject> X{&DisplayObject::x, &DisplayObject::setX};
inline constexpr Property<DisplayObject> Y{&DisplayObject::y, &DisplayObject::setY};
inline constexpr Property<DisplayObject> ALPHA{&DisplayObject::alpha, &DisplayObject::setAlpha};
inline constexpr Property<DisplayObject> ROTATION{&DisplayObject::rotation, &DisplayObject::setRotation};
inline constexpr Property<DisplayObject> SCALE{&DisplayObject::scaleX, &DisplayObject::setScale};
inline constexpr Property<DisplayObject> SCALE_X{&DisplayObject::scaleX, &DisplayObject::setScaleX};
inline constexpr Property<DisplayObject> SCALE_Y{&DisplayObject::scaleY, &DisplayObject::setScaleY};
inline constexpr Property<DisplayObject> OBJECT_WIDTH{&DisplayObject::width, &DisplayObject::setWidth};
inline constexpr Property<DisplayObject> OBJECT_HEIGHT{&DisplayObject::height, &DisplayObject::setHeight};

} // namespace fennimar
