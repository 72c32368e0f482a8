#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Numbers.h"
#include "platform/display/Geometry.h"
#include "platform/display/TexturePage.h"

namespace fennimar {

/// Gives out places on a square page that many small pictures share: along rows, one under the other, and again those
/// that were given back.
class Shelves {
public:
    explicit Shelves(double side) : _side(side) {}

    /// A place of at least that size, or none where it does not fit.
    std::optional<Rect> take(Size wanted);
    void give(const Rect& place);
    /// Whether none of its places is taken.
    bool isEmpty() const { return _taken == 0; }

private:
    double _side;
    /// The places given back, and how far rows of places have been given out: the rows above the current one, its
    /// height, and how much of its width.
    std::vector<Rect> _free;
    double _filled = 0;
    double _rowHeight = 0;
    double _rowFilled = 0;
    int _taken = 0;
};

/// A place of that size on the first of the sheets with room for it, or on a new one: none for a picture larger than a
/// sheet. A sheet is made of a blank page `side` pixels square and its `Shelves`, which it keeps as `places`.
template <class Sheet>
std::pair<Sheet*, Rect> placeOnSheets(std::vector<std::unique_ptr<Sheet>>& sheets, Size wanted, double side) {
    if (wanted.width > side || wanted.height > side) return {nullptr, {}};
    for (const auto& sheet : sheets) {
        if (const auto place = sheet->places.take(wanted)) return {sheet.get(), *place};
    }
    const auto& sheet = sheets.emplace_back(std::make_unique<Sheet>(
        std::make_shared<TexturePage>(Bitmap(toInteger(side), toInteger(side))), Shelves(side)));
    return {sheet.get(), *sheet->places.take(wanted)};
}

} // namespace fennimar
