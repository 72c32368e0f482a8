#pragma once

#include "platform/kit/lists/ListBase.h"

namespace fennimar {

/// An endless horizontal strip of equally wide entries that comes to rest with one in its middle, the selected one.
/// An entry that is tapped or selected by code glides there. Given items, it selects the first.
///
/// Of its layout it reads the gap, the typical width and the vertical alignment.
class SpinnerList : public ListBase {
public:
    explicit SpinnerList(std::string_view styleName = {});

    Direction scrollDirection() const override { return Direction::HORIZONTAL; }
    std::type_index styleTarget() const override { return typeid(SpinnerList); }

protected:
    void onItemsChanged(const ListChange& change) override;
    void onRowTapped(ItemRenderer& row) override;
    void onCameToRest() override;
    void scrollByWheel(double notches) override;
    Size arrangeContent(Size view) override;

private:
    int slotAt(double position) const;
    int indexInSlot(int slot) const;
    void glideToSlot(int slot);
    void glideToSelection();

    /// From one entry to the next; 0 until the entries have been measured.
    double _pitch = 0;
};

} // namespace fennimar
