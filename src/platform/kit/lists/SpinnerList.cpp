/*
 * Turns a finite list into an endless strip of numbered slots, where slot n lies at n times the
 * pitch and shows the entry left when n is divided by the count. Taps, the wheel and selection by
 * code glide to a slot, and coming to rest selects the entry there. Before arrangeContent has
 * measured the pitch, it is 0 and these steps are skipped or have no row to act on.
 */
#include "platform/kit/lists/SpinnerList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"

namespace fennimar {

SpinnerList::SpinnerList(std::string_view styleName) : ListBase(styleName) {
    setScrollPolicy(ScrollPolicy::ON);
    listen(*this, CHANGE, &SpinnerList::glideToSelection);
}

void SpinnerList::onItemsChanged(const ListChange& change) {
    // A zero pitch makes the next arrangement set up the axis anew and jump to the selected entry.
    // Mere updates of items keep the position.
    if (change.kind != ListChange::Kind::UPDATED && change.kind != ListChange::Kind::ALL_UPDATED) _pitch = 0;
    ListBase::onItemsChanged(change);
    if (!selectedItem()) setSelectedIndex(0);
}

void SpinnerList::onRowTapped(ItemRenderer& row) {
    if (const auto slot = slotOf(row)) glideToSlot(*slot);
    ListBase::onRowTapped(row);
}

void SpinnerList::onCameToRest() {
    if (_pitch > 0) setSelectedIndex(indexInSlot(slotAt(scrollPosition())));
}

void SpinnerList::scrollByWheel(double notches) {
    // One slot per turn, whatever the number of notches, counted from the destination so that
    // turns during a glide add up.
    if (_pitch > 0 && notches != 0) glideToSlot(slotAt(axis().destination()) + (notches > 0 ? 1 : -1));
}

Size SpinnerList::arrangeContent(Size view) {
    if (dataProvider().isEmpty()) return {};
    const ListLayout& layout = listLayout();
    const Size entry = typicalSize();
    const double pitch = std::max(1.0, std::max(entry.width, layout.typicalWidth) + layout.gap);
    if (std::exchange(_pitch, pitch) != pitch) {
        axis().makeEndless(pitch);
        axis().jumpTo(std::max(0, selectedIndex()) * pitch);
    }

    const Size size{std::isfinite(view.width) ? view.width : pitch,
                    std::isfinite(view.height) ? view.height : entry.height};
    // With a pitch of 100, a view 250 wide at position 0 needs slots -1 to 1.
    const int first = slotAt(scrollPosition() - size.width / 2);
    const int last = toInteger(std::ceil((scrollPosition() + size.width / 2) / pitch - 0.5));
    releaseRowsOutside(first, last);
    for (int slot = first; slot <= last; ++slot) {
        ItemRenderer& row = rowInSlot(slot);
        row.setPosition(slot * pitch + (size.width - row.width()) / 2,
                        alignedOffset(layout.verticalAlign, size.height, row.height()));
    }
    return size;
}

int SpinnerList::slotAt(double position) const {
    return toInteger(roundHalfUp(position / _pitch));
}

int SpinnerList::indexInSlot(int slot) const {
    const int count = dataProvider().size();
    // The remainder of a negative slot is negative: of 5 entries, slot -1 gives -1, then 4. The
    // list must not be empty.
    return (slot % count + count) % count;
}

void SpinnerList::glideToSlot(int slot) {
    axis().glideTo(slot * _pitch);
    followAxis();
}

void SpinnerList::glideToSelection() {
    if (_pitch == 0 || !selectedItem()) return;
    const int slot = slotAt(axis().destination());
    const int forwards = indexInSlot(selectedIndex() - slot);
    const int count = dataProvider().size();
    // Takes the shorter way round. Of 5 entries, going from slot 6 to entry 0 is 4 forwards, hence
    // 1 back, to slot 5.
    glideToSlot(slot + (2 * forwards <= count ? forwards : forwards - count));
}

} // namespace fennimar
