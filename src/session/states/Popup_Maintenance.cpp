/*
 * Stacks the logo and the lines of a table down the stage, each centred across it and placed by
 * its top edge. Positions and sizes are shares of the stage, so the layout follows its shape.
 */
#include "session/states/Popup_Maintenance.h"

#include <array>

#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "shell/Kernel.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"

namespace fennimar {

namespace {

constexpr double LOGO_TOP = 0.1274;
constexpr double LOGO_HEIGHT = 0.1611;
constexpr double TIPS_WIDTH = 0.8;

// One text of the screen; `top` is a share of the stage's height, `width` of its width.
struct Line {
    std::string_view textId;
    std::string_view style;
    double top;
    /// Without one it is as wide as its text.
    std::optional<double> width;
};

constexpr std::array LINES{
    Line{"MAINTENANCE_TITLE", Theme::GOLD_LARGE_BOLD_LABEL, 0.32},
    Line{"MAINTENANCE_MESSAGE", Theme::WHITE_LARGE_LABEL, 0.37},
    Line{"MAINTENANCE_MEANTIME", Theme::WHITE_LARGE_LABEL, 0.41},
    Line{"MAINTENANCE_TIPS_TITLE", Theme::GOLD_LARGE_BOLD_LABEL, 0.55, TIPS_WIDTH},
    Line{"MAINTENANCE_TIPS_MESSAGE", Theme::WHITE_MEDIUM_LABEL, 0.61, TIPS_WIDTH},
};

void centreAcross(DisplayObject& object, double top) {
    place(object, {Kernel::stageWidth / 2, top * Kernel::stageHeight}, Anchor::TOP);
}

} // namespace

void Popup_Maintenance::init() {
    const auto logo = addChild(Kernel::image(Resource::GFX_MAINTENANCE_MASK));
    fitHeight(*logo, LOGO_HEIGHT * Kernel::stageHeight);
    centreAcross(*logo, LOGO_TOP);

    for (const Line& line : LINES) {
        const auto label = addChild(make<Label>(line.style, StringData::getString(line.textId)));
        // The width comes before the centring, which depends on it. On a stage 320 units wide, 0.8
        // gives 256.
        if (line.width) label->setWidth(*line.width * Kernel::stageWidth);
        centreAcross(*label, line.top);
    }
}

} // namespace fennimar
