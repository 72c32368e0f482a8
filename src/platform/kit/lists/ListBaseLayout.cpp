/*
 * Arranges only the lines in view. `arrangeContent` works out the cells, finds the first line from
 * the scroll position, then measures and places line after line until the view is full. `_lines`
 * carries the lengths from one pass to the next and counts lines not yet seen with an estimate, so
 * the reported content size can change as the list scrolls. A line has to be measured before it is
 * placed, since placing reads its length and start.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/kit/lists/ListBase.h"

namespace fennimar {

/// How each line is divided across the direction of scrolling.
struct ListBase::Cells {
    int perLine = 1;
    double breadth = 0;
    bool stretched = false;
    int itemCount = 0;

    // Rounds up: 14 items at 4 per line give 17 / 4 = 4 lines.
    int lineCount() const { return (itemCount + perLine - 1) / perLine; }
    int firstSlot(int line) const { return line * perLine; }
    int lastSlot(int line) const { return std::min((line + 1) * perLine, itemCount) - 1; }
};

Size ListBase::arrangeContent(Size view) {
    const ListLayout& layout = listLayout();
    const Size padding{layout.padding.horizontal(), layout.padding.vertical()};
    // Everything below needs at least one item, `typicalSize` above all.
    if (_items->isEmpty()) return padding;

    const Cells cells = cellsFor(view);
    // With another number of tiles per line, each length would belong to a different set of items.
    if (std::exchange(_columns, cells.perLine) != cells.perLine) _lines.forgetLengths();
    _lines.setCount(cells.lineCount());
    _lines.setGap(layout.lineGap.value_or(layout.gap));
    // At least 1, so that unmeasured lines take up room even when the typical row measures
    // nothing.
    _lines.setEstimate(std::max({1.0, along(typicalSize()), isVertical() ? 0 : layout.typicalWidth}));

    // Functions rather than values, because the shift below moves the scroll position and the loop
    // after it needs the new end.
    const auto viewStart = [&] { return scrollPosition() - (isVertical() ? layout.padding.top : layout.padding.left); };
    const auto viewEnd = [&] { return viewStart() + along(view); };
    const int first = _lines.lineAt(viewStart());
    // Rows that scrolled out are released before any are asked for, so the lines coming in can
    // reuse them. The range still rests on estimates; the release after the loop uses the real
    // one.
    releaseRowsOutside(cells.firstSlot(first), cells.lastSlot(_lines.lineAt(viewEnd())));

    // A line that was in view already stays where it is, whatever those that come in before it turn out to measure.
    const int anchor = firstMeasuredLine(first, viewEnd());
    const double anchorStart = _lines.start(anchor);
    for (int line = first; line < anchor; ++line) _lines.setLength(line, measureLine(line, cells));
    // If a line before the anchor was estimated at 40 and measures 70, the anchor starts 30 later
    // and the position moves by 30 too. At the very start nothing is shifted, so the first line
    // stays in view.
    if (viewStart() > 0) axis().shift(_lines.start(anchor) - anchorStart);

    int line = first;
    // Runs at least once, so even a view without length gets a line. Each start depends on the
    // lengths just measured, so the end is tested anew every time.
    do {
        _lines.setLength(line, measureLine(line, cells));
        placeLine(line++, cells);
    } while (line < _lines.count() && _lines.start(line) < viewEnd());
    releaseRowsOutside(cells.firstSlot(first), cells.lastSlot(line - 1));

    const double breadth = cells.perLine * (cells.breadth + layout.gap) - layout.gap;
    return isVertical() ? Size{breadth + padding.width, _lines.total() + padding.height}
                        : Size{_lines.total() + padding.width, breadth + padding.height};
}

ListBase::Cells ListBase::cellsFor(Size view) {
    const ListLayout& layout = listLayout();
    Cells cells{.itemCount = _items->size()};
    if (!isVertical()) {
        cells.stretched = layout.verticalAlign == VerticalAlign::JUSTIFY;
        cells.breadth = std::isfinite(view.height) ? view.height - layout.padding.vertical() : typicalSize().height;
        return cells;
    }

    cells.stretched = layout.horizontalAlign == HorizontalAlign::JUSTIFY;
    cells.perLine = std::max(1, layout.columns);
    cells.breadth = typicalSize().width;
    if (!std::isfinite(view.width)) return cells;

    // One gap is added because n cells have only n - 1 gaps. Without padding, a width of 328, a
    // gap of 8 and cells of 100 give 336 / 108, so 3 cells, each widened to 336 / 3 - 8 = 104.
    const double room = view.width - layout.padding.horizontal() + layout.gap;
    if (layout.columns == ListLayout::AS_MANY_AS_FIT) {
        cells.perLine = std::max(1, toInteger(room / std::max(1.0, cells.breadth + layout.gap)));
    }
    cells.breadth = std::max(0.0, room / cells.perLine - layout.gap);
    return cells;
}

int ListBase::firstMeasuredLine(int firstLine, double end) const {
    for (int line = firstLine; line < _lines.count() && _lines.start(line) < end; ++line) {
        if (_lines.isMeasured(line)) return line;
    }
    return firstLine;
}

double ListBase::measureLine(int line, const Cells& cells) {
    double length = isVertical() ? 0 : listLayout().typicalWidth;
    for (int slot = cells.firstSlot(line); slot <= cells.lastSlot(line); ++slot) {
        ItemRenderer& row = rowInSlot(slot);
        if (cells.stretched) isVertical() ? row.setWidth(cells.breadth) : row.setHeight(cells.breadth);
        // Takes back the height `placeLine` gave the tile, so that the line is measured by what
        // its tiles need and can become shorter again.
        if (cells.stretched && cells.perLine > 1) row.stretchTo(0);
        row.validate();
        length = std::max(length, along({row.width(), row.height()}));
    }
    return length;
}

void ListBase::placeLine(int line, const Cells& cells) {
    const ListLayout& layout = listLayout();
    const bool tiled = layout.columns != 1;
    // In a horizontal list the cell is as long as the line, at least `typicalWidth`: a row 50 wide
    // in a cell of 80 is set in by 15.
    const auto horizontal = isVertical() && !tiled ? layout.horizontalAlign : HorizontalAlign::CENTER;
    const auto vertical = isVertical() ? VerticalAlign::TOP : layout.verticalAlign;

    for (int slot = cells.firstSlot(line); slot <= cells.lastSlot(line); ++slot) {
        const double across = (slot - cells.firstSlot(line)) * (cells.breadth + layout.gap);
        const Rect cell = isVertical() ? Rect{across, _lines.start(line), cells.breadth, _lines.length(line)}
                                       : Rect{_lines.start(line), across, _lines.length(line), cells.breadth};
        ItemRenderer& row = rowInSlot(slot);
        // Only now is the line's longest tile known, and the others are stretched to match it.
        if (cells.stretched && cells.perLine > 1) row.stretchTo(cell.height);
        row.validate();
        row.setPosition(layout.padding.left + cell.x + alignedOffset(horizontal, cell.width, row.width()),
                        layout.padding.top + cell.y + alignedOffset(vertical, cell.height, row.height()));
    }
}

} // namespace fennimar
