#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace fennimar {

/// The container of the display tree. It owns its children, draws them in order and disposes them with itself.
class Sprite : public DisplayObject {
public:
    /// Puts the child on top, taking it from any other parent, and hands it back:
    ///
    ///     _cross = addChild(make<Image>(texture));
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        return addChildAt(std::move(child), TOP);
    }
    template <class T>
    Ref<T> addChildAt(Ref<T> child, int index) {
        insertChild(*child, index);
        return child;
    }
    void addChild(DisplayObject& child) { insertChild(child, TOP); }
    void addChildAt(DisplayObject& child, int index) { insertChild(child, index); }

    /// Neither disposes; removing what is not a child does nothing.
    void removeChild(DisplayObject& child);
    void removeChildren();
    void disposeChildren();

    /// From the bottom up. Copy the list before doing anything that may change it.
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Null, or -1, when there is no such child.
    DisplayObject* childAt(int index) const;
    DisplayObject* childNamed(std::string_view name) const;
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);

    /// Whether a touch on any child counts as one on this sprite itself.
    void setTouchGroup(bool isGroup) { _isTouchGroup = isGroup; }

    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void paint(Painter& painter) override;

protected:
    /// An index beyond the last child means on top. A disposed child is not added, nor is any to a disposed sprite.
    virtual void insertChild(DisplayObject& child, int index);
    /// Called before the child's own events.
    virtual void onChildAdded(DisplayObject&) {}
    virtual void onChildRemoved(DisplayObject&) {}
    virtual void onChildrenReordered() {}

    void onDispose() override;

private:
    friend class DisplayObject;

    static constexpr int TOP = 1 << 30;

    void detach(DisplayObject& child);
    void setOnStage(bool onStage) override;

    std::vector<Ref<DisplayObject>> _children;
    bool _isTouchGroup = false;
};

} // namespace fennimar
