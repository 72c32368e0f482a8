#pragma once

#include "platform/kit/ToggleButton.h"
#include "platform/kit/lists/ItemFunction.h"

namespace fennimar {

class Image;
class ImageLoader;
class ListBase;
class Texture;

/// Which of icon and accessory is placed beside the label first; the other goes beside them both.
enum class LayoutOrder { LABEL_ICON_ACCESSORY, LABEL_ACCESSORY_ICON };

/// The standard row of a list. It turns its item into a label, an icon and an accessory, and is given item after item
/// as the list scrolls, so whatever depends on the item belongs in its functions.
///
/// Icons and accessories are borrowed: the row takes them out again and never disposes them. A tap on an accessory that
/// takes touches, other than a mere text, is the accessory's alone. With `setToggle(true)` a second tap deselects.
class ItemRenderer : public ToggleButton {
public:
    using TextFunction = ItemFunction<std::optional<std::string>>;
    using ObjectFunction = ItemFunction<Ref<DisplayObject>>;
    using TextureFunction = ItemFunction<Ref<Texture>>;
    using LoaderFactory = std::function<Ref<ImageLoader>()>;

    explicit ItemRenderer(std::string_view styleName = {});

    /// Set before the row is styled.
    ListBase* owner() const { return _owner; }
    void setOwner(ListBase& owner);
    /// Null while the row is idle, and when the item is no `T`.
    template <class T = ListItem>
    T* item() const {
        return as<T>(_item);
    }
    int index() const { return _index; }
    /// Shows the item afresh even if it is the same one.
    void setItem(Ref<ListItem> item, int index);
    /// Lets go of the item and of all that was borrowed for it, at once.
    void clearItem();
    /// For the list, to level a line of tiles without touching the row's own limits. 0 leaves the row to itself.
    void stretchTo(double height) { change(_stretchedHeight, height, Invalid::SIZE); }

    void setHasLabel(bool hasLabel);
    void setLabelFunction(TextFunction function) { setFunction(_labelFunction, std::move(function)); }

    /// The icon is the first of these that there is: an address, a texture, a text, a display object. The functions
    /// for the icon and the skin also run whenever the row is selected or deselected.
    void setIconSourceFunction(ItemFunction<std::string> function) {
        setFunction(_iconSourceFunction, std::move(function));
    }
    void setIconTextureFunction(TextureFunction function) { setFunction(_iconTextureFunction, std::move(function)); }
    void setIconLabelFunction(TextFunction function) { setFunction(_iconLabelFunction, std::move(function)); }
    void setIconFunction(ObjectFunction function) { setFunction(_iconFunction, std::move(function)); }
    void setIconLabelFactory(TextRendererFactory factory) { _iconLabel.setFactory(std::move(factory)); }
    void setIconLoaderFactory(LoaderFactory factory);
    /// Shows the addresses and textures; made on first use.
    ImageLoader& iconLoader();

    /// The accessory is a text or else a display object.
    void setAccessoryLabelFunction(TextFunction function) { setFunction(_accessoryLabelFunction, std::move(function)); }
    void setAccessoryFunction(ObjectFunction function) { setFunction(_accessoryFunction, std::move(function)); }
    void setAccessoryLabelFactory(TextRendererFactory factory) { _accessoryLabel.setFactory(std::move(factory)); }

    /// Makes `skin` the plain skin and gives it a texture for each item; with none it is not seen. It is not measured.
    void setItemSkin(Ref<Image> skin, TextureFunction function);

    LayoutOrder layoutOrder() const { return _layoutOrder; }
    void setLayoutOrder(LayoutOrder order) { change(_layoutOrder, order, Invalid::LAYOUT); }
    IconPosition accessoryPosition() const { return _accessoryPosition; }
    void setAccessoryPosition(IconPosition position) { change(_accessoryPosition, position, Invalid::LAYOUT); }
    /// The row's gap until it is set.
    double accessoryGap() const { return _accessoryGap.value_or(gap()); }
    void setAccessoryGap(double gap) { change(_accessoryGap, gap, Invalid::LAYOUT); }
    Point accessoryOffset() const { return _accessoryOffset; }
    void setAccessoryOffset(double x, double y) { change(_accessoryOffset, {x, y}, Invalid::LAYOUT); }

    /// What stands in each place since the last validation, or null.
    DisplayObject* shownLabel() { return labelPart().shown(); }
    DisplayObject* shownIcon() const;
    DisplayObject* shownAccessory() const;

    DisplayObject* hitTest(Point local) override;
    std::type_index styleTarget() const override { return typeid(ItemRenderer); }

protected:
    /// Turns the item, which may be null, into the parts.
    virtual void commitItem();

    void trigger() override;
    bool takesTouch(const Touch& touch) const override;
    void commit() override;
    Size measure() override;
    Size measureContent(Size room) override;
    void layoutContent(const Rect& area) override;
    void onDispose() override;

    TextPart& iconLabelPart() { return _iconLabel; }
    TextPart& accessoryLabelPart() { return _accessoryLabel; }
    /// Shows `next` as a child in the place of what `place` holds. Another row may take it away at any time.
    void borrow(Weak<DisplayObject>& place, const Ref<DisplayObject>& next);
    DisplayObject* ifStillHere(DisplayObject* borrowed) const;

private:
    struct Cluster;
    struct Side {
        DisplayObject* object;
        IconPosition position;
        double gap;
        Point offset;
    };

    template <class Function>
    void setFunction(Styled<Function>& slot, Function function) {
        _itemIsStale |= assign(slot, std::move(function), Invalid::DATA);
    }

    void commitLabel();
    void commitIcon();
    void commitAccessory();
    void commitSkin();
    /// The icon and the accessory, in the order of the layout.
    std::array<Side, 2> sides() const;
    /// Sizes the texts for a row of this inner width, and gathers the parts that are not placed by hand.
    Cluster cluster(double width);

    Weak<ListBase> _owner;
    Ref<ListItem> _item;
    int _index = -1;

    TextPart _iconLabel{*this};
    TextPart _accessoryLabel{*this};
    Ref<ImageLoader> _iconLoader;
    Weak<Image> _itemSkin;
    Weak<DisplayObject> _icon;
    Weak<DisplayObject> _accessory;

    Styled<TextFunction> _labelFunction;
    Styled<ItemFunction<std::string>> _iconSourceFunction{&ListItem::iconSource};
    Styled<TextureFunction> _iconTextureFunction;
    Styled<TextFunction> _iconLabelFunction{&ListItem::iconLabel};
    Styled<ObjectFunction> _iconFunction{&ListItem::icon};
    Styled<LoaderFactory> _iconLoaderFactory;
    Styled<TextFunction> _accessoryLabelFunction{&ListItem::accessoryLabel};
    Styled<ObjectFunction> _accessoryFunction{&ListItem::accessory};
    Styled<TextureFunction> _skinFunction;

    LayoutOrder _layoutOrder = LayoutOrder::LABEL_ICON_ACCESSORY;
    IconPosition _accessoryPosition = IconPosition::RIGHT;
    std::optional<double> _accessoryGap;
    Point _accessoryOffset;
    double _stretchedHeight = 0;
    bool _hasLabel = true;
    bool _itemIsStale = false;
};

using ItemRendererFactory = std::function<Ref<ItemRenderer>()>;

} // namespace fennimar
