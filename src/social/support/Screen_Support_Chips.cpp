/*
 * Builds the legend of chip units from equal rows: headings in row 0 and the units below, highest
 * first. `ChipValueDefinition` draws each unit and lends its columns, so headings and rows line
 * up.
 */
#include "social/support/Screen_Support_Chips.h"

#include <algorithm>

#include "platform/display/Layout.h"
#include "platform/display/Quad.h"
#include "platform/kit/Label.h"
#include "shell/text/StringData.h"
#include "social/support/ChipValueDefinition.h"
#include "style/Colour.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

using Unit = ChipValueDefinition;

/// Of the page's height.
constexpr double ROW_HEIGHT = 0.099;
constexpr double LINE_THICKNESS = 1;

} // namespace

void Screen_Support_Chips::initialize() {
    const auto row = [this](int index) {
        return Rect{0, index * ROW_HEIGHT * height(), width(), ROW_HEIGHT * height()};
    };
    const auto write = [this](std::string_view textId, std::string_view style, const Rect& area) {
        stretchOver(*addChild(make<Label>(style, StringData::getString(textId))), area);
    };
    write("CHIP_VALUE_NAME", Theme::BLUE_SMALL_BOLD_TIGHT_LEFT_LABEL, Unit::NAME.in(row(0)));
    write("CHIP_VALUE_SHORT_NAME", Theme::BLUE_SMALL_BOLD_TIGHT_CENTER_LABEL, Unit::SHORT_NAME.in(row(0)));

    const int units = Unit::LENGTH();
    // Rows count downwards and ranks upwards: with 8 units, row 1 shows rank 8 and row 8 rank 1. A
    // row that would start below the page is not made, so at most ten fit.
    for (int index = 1; index <= units && row(index).y < height(); ++index) {
        addChild(make<Unit>(units + 1 - index, row(index)));
        if (index == 1) continue;
        // The line runs from the name to the value and spares the icon column. The first unit has
        // none above it.
        Rect line = Unit::NAME.in(row(index)).united(Unit::VALUE.in(row(index)));
        line.height = LINE_THICKNESS;
        addChild(make<Quad>(line, Colour::YOLT_GREY))->setPixelSnapping(true);
    }
    write("HIGHEST", Theme::BLUE_SMALL_BOLD_TIGHT_LABEL, Unit::ICON.in(row(1)));
    // With a single unit this takes row 2, so that it doesn't cover the word for the highest.
    write("LOWEST", Theme::BLUE_SMALL_BOLD_TIGHT_LABEL, Unit::ICON.in(row(std::max(units, 2))));
}

} // namespace fennimar
