/*
 * Keeps an ordered list of children, the last on top, and passes painting, bounds, hit tests,
 * stage membership and disposal down to them. Adding and removing call hooks and dispatch events
 * whose listeners may change the tree, so loops that can set these off run over a copy of the
 * list, and `_parent` is checked again before going on.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>

#include "platform/core/Numbers.h"
#include "platform/display/Painter.h"

namespace fennimar {

void Sprite::insertChild(DisplayObject& child, int index) {
    if (child._parent == this) return setChildIndex(child, index);
    if (child.contains(this)) throw std::logic_error("An object cannot be added to itself or to one of its children");
    child.removeFromParent();
    // A listener of the removal may have disposed either, or found the child another parent.
    if (isDisposed() || child.isDisposed() || child._parent) return;

    // Clamped only now, because the removal may have changed this list: with 3 children, `TOP`
    // becomes 3, the end.
    _children.emplace(_children.begin() + std::clamp(index, 0, numChildren()), &child);
    child._parent = this;
    requestRedraw();
    onChildAdded(child);
    child.dispatch(ADDED);
    // A listener may have moved the child on, and then its new parent decides whether it is on
    // stage.
    if (child._parent == this) child.setOnStage(isOnStage());
}

// The child must be in the list, since the index is used unchecked. The parent is cleared before
// any hook or event, so these already see the child as free.
void Sprite::detach(DisplayObject& child) {
    _children.erase(_children.begin() + childIndex(child));
    child._parent = nullptr;
    requestRedraw();
    if (!isDisposed()) onChildRemoved(child);
    // The hook may have given the child a new parent, whose stage state must not be overwritten.
    if (!child._parent) child.setOnStage(false);
    child.dispatch(REMOVED);
}

void Sprite::removeChild(DisplayObject& child) {
    if (child._parent == this) detach(child);
}

void Sprite::removeChildren() {
    for (const auto& child : std::vector(_children)) removeChild(*child);
}

void Sprite::disposeChildren() {
    const auto children = _children;
    std::for_each(children.rbegin(), children.rend(), [this](const auto& child) {
        // Disposing one child may have moved another elsewhere, which is then no longer this
        // sprite's to dispose.
        if (child->_parent == this) child->dispose();
    });
}

DisplayObject* Sprite::childAt(int index) const {
    return isIndexOf(index, _children) ? _children[index].get() : nullptr;
}

DisplayObject* Sprite::childNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->name() == name; });
    return found == _children.end() ? nullptr : found->get();
}

int Sprite::childIndex(const DisplayObject& child) const {
    int index = numChildren() - 1;
    while (index >= 0 && _children[index] != &child) --index;
    // The search runs from the top down and ends at -1 when nothing matches.
    return index;
}

void Sprite::setChildIndex(DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to) return;
    _children.erase(_children.begin() + from);
    // `to` counts places after the erasure, so it is the child's final index: moving A from 0 to 2
    // in A, B, C gives B, C, A.
    _children.emplace(_children.begin() + to, &child);
    requestRedraw();
    onChildrenReordered();
}

Rect Sprite::localBounds() const {
    // Starting from no rectangle, not from an empty one, keeps the origin out of the union.
    std::optional<Rect> all;
    for (const auto& child : _children) {
        const Rect bounds = child->bounds();
        all = all ? all->united(bounds) : bounds;
    }
    return all.value_or(Rect{});
}

DisplayObject* Sprite::hitTest(Point local) {
    for (const auto& child : std::views::reverse(_children)) {
        if (DisplayObject* hit = child->hitTestFromParent(local)) return _isTouchGroup ? this : hit;
    }
    return nullptr;
}

void Sprite::paint(Painter& painter) {
    for (const auto& child : _children) painter.drawChild(*child);
}

void Sprite::onDispose() {
    DisplayObject::onDispose();
    disposeChildren();
}

void Sprite::setOnStage(bool onStage) {
    if (onStage == isOnStage()) return;
    DisplayObject::setOnStage(onStage);
    // Listeners may move anything anywhere, so each child follows this sprite as it stands by then.
    for (const auto& child : std::vector(_children)) {
        if (child->_parent == this) child->setOnStage(isOnStage());
    }
}

} // namespace fennimar
