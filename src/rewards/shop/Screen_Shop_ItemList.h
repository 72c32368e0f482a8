#pragma once

#include "shell/popups/BaseScreen.h"

namespace fennimar {

class List;

/// A tab of the shop: the packages of one kind. A tap on a row buys it.
class Screen_Shop_ItemList : public BaseScreen {
public:
    enum class Type { CHIPS, BULLION };

    explicit Screen_Shop_ItemList(Type type) : _type(type) {}

protected:
    void initialize() override;

private:
    void buySelected();

    Type _type;
    Ref<List> _list;
};

} // namespace fennimar
