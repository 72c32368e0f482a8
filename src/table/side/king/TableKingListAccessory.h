#pragma once

#include <string>

#include "platform/display/Sprite.h"
#include "platform/kit/lists/ListItem.h"

namespace fennimar {

class Button;
class FallbackLabel;
class ItemRenderer;
class Label;
class TableKingAvatar;

/// One of those who have won most at the table today.
struct TableKingEntry : ListItem {
    /// Of its row.
    Size size;
    int rank = 0;
    std::string uid;
    std::string firstName;
    double highestCash = 0;
};

/// What a row of the table's ranking shows. The player who leads it can share that.
class TableKingListAccessory : public Sprite {
public:
    static Ref<ItemRenderer> itemRendererFactory();

    TableKingListAccessory();

    void update(const TableKingEntry& entry);

private:
    void layOut(Size row);
    void share();

    Ref<Label> _rank;
    Ref<TableKingAvatar> _avatar;
    Ref<FallbackLabel> _name;
    Ref<Label> _amount;
    Ref<Button> _share;
};

} // namespace fennimar
