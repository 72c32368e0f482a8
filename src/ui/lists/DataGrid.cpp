/*
 * Puts a row of header buttons above a list and sorts the list's collection when one is pressed.
 * New headers only mark the row stale; the next commit builds the buttons and reserves the
 * header's height as top padding, so that the rows begin below it. Layout and the background area
 * rely on that padding.
 */
#include "ui/lists/DataGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Trace.h"
#include "shell/Kernel.h"
#include "shell/popups/ButtonPanel.h"
#include "shell/util/MathUtil.h"
#include "style/StyleNames.h"
#include "ui/lists/ItemWithExtra.h"

namespace fennimar {

namespace {

// Fractions of the stage's height.
constexpr double HEADER_HEIGHT = 0.054;
constexpr double SCROLL_BAR_WIDTH = 0.03;

constexpr int HEIGHT_DECIMALS = 4;

} // namespace

double DataGrid::rowWidthFor(double gridWidth) {
    return gridWidth - SCROLL_BAR_WIDTH * Kernel::stageHeight;
}

void DataGrid::setHeaders(std::vector<HeaderData> headers) {
    _headers = std::move(headers);
    _headersAreStale = true;
    invalidate(Invalid::DATA);
}

void DataGrid::setHasBorder(bool hasBorder) {
    _hasBorder = hasBorder;
    // Before initialize there is no header row; initialize applies the border itself.
    if (_headerRow) applyBorder();
}

void DataGrid::initialize() {
    _headerRow = addChild(make<ButtonPanel>());
    _headerRow->setStyleName(DEFAULT_CHILD_STYLE_NAME_HEADER);
    applyBorder();
    // Rounded up to a whole unit: a stage 900 high gives 48.6, hence 49.
    const Size size{width(), std::ceil(HEADER_HEIGHT * Kernel::stageHeight)};
    _headerRow->setSize(size);
    _headerRow->setMaxWidth(size.width);
    _headerRow->setMaxHeight(size.height);
    List::initialize();
}

void DataGrid::applyBorder() {
    if (_hasBorder) {
        addStyleName(StyleNames::WHITE_BORDER_DATA_GRID);
        _headerRow->addStyleName(StyleNames::WHITE_BORDER_DATA_GRID_HEADER);
    } else {
        removeStyleName(StyleNames::WHITE_BORDER_DATA_GRID);
        _headerRow->removeStyleName(StyleNames::WHITE_BORDER_DATA_GRID_HEADER);
    }
}

void DataGrid::commit() {
    if (std::exchange(_headersAreStale, false)) makeHeaderButtons();
    _headerRow->validate();
    // Set before the base commit, so that it already works with the room the header takes.
    setPaddingTop(_headerRow->isEmpty() ? 0 : _headerRow->y() + _headerRow->height());
    List::commit();
}

void DataGrid::makeHeaderButtons() {
    std::vector<ButtonData> buttons;
    double spareWidth = rowWidthFor(width() - padding().horizontal());
    for (const HeaderData& column : _headers) {
        // The handler holds its own copy of the column, so it does not depend on the stored
        // headers, which setHeaders replaces.
        buttons.push_back({.label = column.label,
                           .triggeredHandler = guarded([this, column] { sortBy(column); }),
                           .styleNames = {StyleNames::TABLE_HEADER_BUTTON},
                           .width = column.width,
                           .name = column.name});
        spareWidth -= column.width.value_or(0);
    }
    // In a row 900 wide, columns of 400 and 300 leave 200 for this button.
    buttons.push_back({.triggeredHandler = guarded(&DataGrid::onRefreshTriggered),
                       .styleNames = {StyleNames::REFRESH_BUTTON},
                       .width = spareWidth});
    _headerRow->setButtons(std::move(buttons));
}

void DataGrid::layout() {
    List::layout();
    // Adding the header again after the base layout brings it above the rows and the overlay.
    addChild(_headerRow);
}

Rect DataGrid::backgroundArea() const {
    const double top = hasStyleName(StyleNames::WHITE_BORDER_DATA_GRID) ? 0 : padding().top;
    return {0, top, width(), height() - top};
}

bool DataGrid::overflows(double contentLength, double viewLength) const {
    const auto rounded = [&](double length) {
        // A content of 300.00001 in a view of 300 does not overflow, but one of 300.001 does.
        // List's own rounding setting has no effect here, as its override is not called.
        return MathUtil::roundToDecimalPlace(length + padding().vertical(), HEIGHT_DECIMALS);
    };
    return rounded(contentLength) > rounded(viewLength);
}

void DataGrid::sortBy(const HeaderData& column) {
    // Compared before the name is stored: the first press on a column sorts upwards, the second
    // downwards, and a press on another column upwards again.
    _descending = _sortedBy == column.name && !_descending;
    _sortedBy = column.name;
    dataProvider().sort([&](ListItem& first, ListItem& second) {
        const SortKey firstKey = column.sortKey.read(&first);
        const SortKey secondKey = column.sortKey.read(&second);
        // Swapping the operands, rather than negating the result, keeps equal keys equal, as a
        // sort's ordering must.
        return _descending ? secondKey < firstKey : firstKey < secondKey;
    });

    const auto rows = dataProvider().items<ItemWithExtra>();
    const auto opened = std::ranges::find_if(rows, [](const auto& row) { return row->extra() != nullptr; });
    // After sorting, the first record that has an extra is selected; without one, no selection is
    // made here.
    if (opened != rows.end()) select(*opened);
}

void DataGrid::onRefreshTriggered() {
    trace("DataGrid: refresh requested");
    bubble(REFRESH);
}

void DataGrid::onDispose() {
    _headers.clear();
    List::onDispose();
}

} // namespace fennimar
