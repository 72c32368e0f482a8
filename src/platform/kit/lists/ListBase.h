#pragma once

#include <map>

#include "platform/kit/lists/ItemRenderer.h"
#include "platform/kit/lists/LineOffsets.h"
#include "platform/kit/lists/ListCollection.h"
#include "platform/kit/lists/ListLayout.h"
#include "platform/kit/lists/Scroller.h"

namespace fennimar {

/// A scrolling list that has rows only for the items in view, and hands them on to other items as it scrolls.
///
/// At most one item is selected, and stays so wherever it moves; `CHANGE` tells when it is another. Replacing the
/// items clears the selection and goes back to the start.
class ListBase : public Scroller {
public:
    /// A row was tapped, whether or not that changed the selection. Raised after `CHANGE`.
    static constexpr Event<Ref<ListItem>> TRIGGERED{"triggered"};

    explicit ListBase(std::string_view styleName = {});

    ListCollection& dataProvider() const { return *_items; }
    template <class T>
    void setDataProvider(const std::vector<Ref<T>>& items) {
        _items->setItems(items);
    }

    /// -1 for none, as is any index without an item.
    int selectedIndex() const { return _items->indexOf(_selected); }
    void setSelectedIndex(int index) { select(_items->at(index)); }
    template <class T = ListItem>
    T* selectedItem() const {
        return as<T>(_selected);
    }
    /// When off, taps select nothing.
    void setSelectable(bool selectable);

    /// The rows are plain `ItemRenderer`s until one of these is called.
    void setItemRendererFactory(ItemRendererFactory factory);
    template <class Row>
    void setItemRendererType() {
        setItemRendererFactory([] { return make<Row>(); });
    }
    /// Added to the style names of each row.
    void setCustomItemRendererStyleName(std::string_view name);
    /// The item whose row stands in for those that have not been in view yet; the first unless another is named.
    void setTypicalItem(ListItem* item);

    const ListLayout& listLayout() const { return _layout.value; }
    void setListLayout(const ListLayout& layout);
    Direction scrollDirection() const override { return listLayout().direction; }

    /// Null while the item is out of view.
    ItemRenderer* rowOf(int index) const;

    std::type_index styleTarget() const override { return typeid(ListBase); }

protected:
    virtual void onItemsChanged(const ListChange& change);
    virtual void onRowTapped(ItemRenderer& row);
    void select(ListItem* item);

    void commit() override;
    Size arrangeContent(Size view) override;
    void onDispose() override;

    /// Rows are kept by slot. Slot n shows item n, and slots beyond either end show the items over again.
    ItemRenderer& rowInSlot(int slot);
    std::optional<int> slotOf(const ItemRenderer& row) const;
    void releaseRowsOutside(int firstSlot, int lastSlot);
    /// The size that the typical item's row takes when it is left to itself. There must be an item.
    Size typicalSize();

private:
    friend class ItemRenderer;
    struct Cells;

    Ref<ItemRenderer> makeRow();
    void showItem(ItemRenderer& row, int slot);
    void discardRows();
    void forgetMeasurements();

    Cells cellsFor(Size view);
    int firstMeasuredLine(int firstLine, double end) const;
    double measureLine(int line, const Cells& cells);
    void placeLine(int line, const Cells& cells);

    Ref<ListCollection> _items = make<ListCollection>();
    Ref<ListItem> _selected;
    Weak<ListItem> _typicalItem;
    Styled<ListLayout> _layout{{.horizontalAlign = HorizontalAlign::JUSTIFY}};
    Styled<ItemRendererFactory> _rowFactory;
    Styled<std::string> _rowStyleName;

    std::map<int, Ref<ItemRenderer>> _rows;
    std::vector<Ref<ItemRenderer>> _idleRows;
    LineOffsets _lines;
    std::optional<Size> _typicalSize;
    int _columns = 1;
    bool _selectable = true;
};

} // namespace fennimar
