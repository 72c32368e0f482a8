#pragma once

#include "platform/kit/lists/ListBase.h"

namespace fennimar {

/// A button that shows the selected item's label and opens a drop-down list of all the items, above everything else on
/// the stage. Given items, it selects the first. `CHANGE` follows every change of the selection.
class PickerList : public Control {
public:
    static constexpr std::string_view BUTTON_STYLE = "picker-list-button";
    static constexpr std::string_view LIST_STYLE = "picker-list-list";

    PickerList();

    ListCollection& dataProvider() const { return _list->dataProvider(); }
    int selectedIndex() const { return _list->selectedIndex(); }
    void setSelectedIndex(int index) { _list->setSelectedIndex(index); }
    template <class T = ListItem>
    T* selectedItem() const {
        return _list->selectedItem<T>();
    }

    /// The button has the picker's explicit size by the time it is styled.
    void setButtonFactory(ButtonFactory factory) { assign(_buttonFactory, std::move(factory), Invalid::PARTS); }
    /// Given to the button in place of `BUTTON_STYLE`.
    void setCustomButtonStyleName(std::string_view name) { change(_buttonStyle, std::string(name), Invalid::PARTS); }
    void setCustomItemRendererStyleName(std::string_view name) { _list->setCustomItemRendererStyleName(name); }

    bool isOpen() const { return _overlay != nullptr; }
    void openList();
    /// Does nothing when it is closed.
    void closeList();

    std::type_index styleTarget() const override { return typeid(PickerList); }

protected:
    void commit() override;
    Size measure() override;
    void layout() override;
    void onDispose() override;

private:
    void makeButton();
    void placeList();
    void onItemsChanged();
    void onSelectionChanged();

    Ref<ListBase> _list = make<ListBase>(LIST_STYLE);
    Ref<Button> _button;
    /// While the list is open: holds it and, behind it, takes the touch that closes it.
    Weak<Sprite> _overlay;
    Styled<ButtonFactory> _buttonFactory;
    std::string _buttonStyle{BUTTON_STYLE};
};

} // namespace fennimar
