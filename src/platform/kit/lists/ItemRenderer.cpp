/*
 * Setting an item or a function only marks the row as stale; the next `commit` reads the item
 * through the functions and fills the label, icon, accessory and skin. A text takes precedence
 * over a borrowed object in the same place. Borrowed objects are held weakly and count only while
 * this row is their parent, since another row may have taken them.
 */
#include "platform/kit/lists/ItemRenderer.h"

#include "platform/display/Image.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "platform/kit/lists/ListBase.h"

namespace fennimar {

namespace {

/// A plain container knows its size only when the controls in it know theirs.
void validateWithin(DisplayObject& object) {
    object.validate();
    const auto* container = as<Sprite>(&object);
    if (!container || as<Control>(&object)) return;
    // The children are copied first, so that a change to the list during validation does not upset
    // the loop.
    for (const auto& child : std::vector(container->children())) validateWithin(*child);
}

} // namespace

ItemRenderer::ItemRenderer(std::string_view styleName) : ToggleButton(styleName) {
    setToggle(false);
    setTakesAllTouches(false);
}

void ItemRenderer::setOwner(ListBase& owner) {
    _owner = &owner;
}

void ItemRenderer::setItem(Ref<ListItem> item, int index) {
    // A touch that began on one item must not end as a tap on another; setting the same item again
    // lets it go on.
    if (item != _item) cancelTouch();
    _item = std::move(item);
    _index = index;
    _itemIsStale = true;
    invalidate(Invalid::DATA);
}

void ItemRenderer::clearItem() {
    setItem(nullptr, -1);
    // Done now instead of at the next validation. With no item the functions give empty results,
    // so each place is emptied.
    commitItem();
}

void ItemRenderer::setHasLabel(bool hasLabel) {
    // The `|=` keeps a mark that an earlier setter has left.
    _itemIsStale |= change(_hasLabel, hasLabel, Invalid::DATA);
}

void ItemRenderer::setIconLoaderFactory(LoaderFactory factory) {
    if (!assign(_iconLoaderFactory, std::move(factory), Invalid::DATA)) return;
    // Unlike the other icons the loader is the row's own, so it is disposed here; `iconLoader()`
    // makes the next one from the new factory.
    if (const auto stale = std::exchange(_iconLoader, nullptr)) stale->dispose();
    _itemIsStale = true;
}

ImageLoader& ItemRenderer::iconLoader() {
    if (!_iconLoader) _iconLoader = _iconLoaderFactory.value ? _iconLoaderFactory.value() : make<ImageLoader>();
    return *_iconLoader;
}

void ItemRenderer::setItemSkin(Ref<Image> skin, TextureFunction function) {
    _itemSkin = skin;
    setSkin(skin);
    setFunction(_skinFunction, std::move(function));
}

DisplayObject* ItemRenderer::shownIcon() const {
    return _iconLabel.shown() ? _iconLabel.shown() : ifStillHere(_icon);
}

DisplayObject* ItemRenderer::shownAccessory() const {
    return _accessoryLabel.shown() ? _accessoryLabel.shown() : ifStillHere(_accessory);
}

DisplayObject* ItemRenderer::hitTest(Point local) {
    // The row can be hit anywhere within its bounds, also where no child stands.
    if (DisplayObject* child = ToggleButton::hitTest(local)) return child;
    return localBounds().contains(local) ? this : nullptr;
}

void ItemRenderer::trigger() {
    // The list alone says which row is selected, so the toggle button's flip is left out.
    Button::trigger(); // NOLINT(bugprone-parent-virtual-call)
    if (_owner && _item && !isDisposed()) _owner->onRowTapped(*this);
}

bool ItemRenderer::takesTouch(const Touch& touch) const {
    const DisplayObject* accessory = ifStillHere(_accessory);
    // An accessory text drawn by `_accessoryLabel` is not in `_accessory`, so the row takes
    // touches on it as it does on a `Label`.
    return !accessory || !accessory->contains(touch.target) || as<Label>(accessory);
}

void ItemRenderer::commit() {
    // A stale item rebuilds everything, icon and skin included; a mere change of selection reruns
    // just those two.
    if (std::exchange(_itemIsStale, false)) {
        commitItem();
    } else if (isInvalid(Invalid::SELECTED)) {
        commitIcon();
        commitSkin();
    }
    ToggleButton::commit();
    _iconLabel.commit();
    _accessoryLabel.commit();
}

void ItemRenderer::commitItem() {
    commitLabel();
    commitIcon();
    commitAccessory();
    commitSkin();
}

void ItemRenderer::commitLabel() {
    if (!_item || !_hasLabel) return setLabel(std::nullopt);
    if (_labelFunction.value) return setLabel(_labelFunction.value.read(_item));
    setLabel(_item->hasLabel() ? std::optional(_item->label()) : std::nullopt);
}

void ItemRenderer::commitIcon() {
    const std::string source = _iconSourceFunction.value.read(_item);
    const Ref<Texture> texture = _iconTextureFunction.value.read(_item);
    if (!source.empty() || texture) {
        // When the item gives both, the address wins and the texture is ignored.
        source.empty() ? iconLoader().setTexture(texture) : iconLoader().setAddress(source);
        _iconLabel.setText(std::nullopt);
        return borrow(_icon, _iconLoader);
    }
    _iconLabel.setText(_iconLabelFunction.value.read(_item));
    // With a text at hand `_iconFunction` is not even called.
    borrow(_icon, _iconLabel.text() ? nullptr : _iconFunction.value.read(_item));
}

void ItemRenderer::commitAccessory() {
    _accessoryLabel.setText(_accessoryLabelFunction.value.read(_item));
    borrow(_accessory, _accessoryLabel.text() ? nullptr : _accessoryFunction.value.read(_item));
}

void ItemRenderer::commitSkin() {
    if (_itemSkin) _itemSkin->setTexture(_skinFunction.value.read(_item));
}

void ItemRenderer::borrow(Weak<DisplayObject>& place, const Ref<DisplayObject>& next) {
    // An object that another row has taken is left there, and one that is shown again is not taken
    // out first.
    if (ifStillHere(place) && place != next.get()) place->removeFromParent();
    place = next;
    if (!next) return;
    addChild(next);
    // The layout validates only the part itself, so controls inside a plain container must get
    // their sizes here.
    validateWithin(*next);
}

DisplayObject* ItemRenderer::ifStillHere(DisplayObject* borrowed) const {
    return borrowed && borrowed->parent() == this ? borrowed : nullptr;
}

void ItemRenderer::onDispose() {
    // Lets the borrowed objects leave the row before the base class disposes it.
    clearItem();
    _labelFunction = _iconLabelFunction = _accessoryLabelFunction = {};
    _iconFunction = _accessoryFunction = {};
    _iconTextureFunction = _skinFunction = {};
    _iconSourceFunction = {};
    _iconLoaderFactory = {};
    ToggleButton::onDispose();
}

} // namespace fennimar
