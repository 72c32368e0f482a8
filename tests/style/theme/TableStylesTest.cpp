/*
 * Measures how wide an overlong label is drawn in the table's action buttons and radios, on three
 * devices whose pictures differ in scale.
 */
#include "platform/kit/Radio.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "tests/support/ViewTest.h"

namespace fennimar {
namespace {

using namespace Resource;

/// Its pictures are of scale 1.
constexpr DeviceProfile SMALL_PHONE{Platform::ANDROID, 800, 476, 240};

class TableStyles : public ViewTest {
protected:
    /// The width that a label too long for a control 120 wide is drawn at.
    template <class Control>
    double widthOfLongLabel(std::string_view style, std::string_view picture) {
        // The text is far wider than the control, so the width it ends up with is the room that
        // the style leaves. The size is laid out only in the next frame, so measuring must wait
        // for it.
        auto control = Kernel::Instance().addChild(make<Control>(style, "Unconditionally-Unconditionally"));
        control->setSkin(Kernel::image(picture));
        control->setSize(120, 40);
        nextFrame();
        return control->labelRenderer()->width();
    }
};

TEST_F(TableStyles, AnActionsLabelLeavesTheMarginThatThePicturesScaleGivesIt) {
    struct Case {
        const DeviceProfile& device;
        double buttonLabel;
        double radioLabel;
    };
    // The rest of the 120 is the margin: 4.5, 9 and 18 for the button, but 18, 9 and 4.5 for the
    // radio.
    for (const auto& [device, buttonLabel, radioLabel] :
         {Case{SMALL_PHONE, 115.5, 102}, Case{PHONE, 111, 111}, Case{TABLET, 102, 115.5}}) {
        showOn(device);
        SCOPED_TRACE(Kernel::assetScale);
        const double button =
            widthOfLongLabel<Button>(Theme::TABLE_ACTIONS_BUTTON, GFX_TABLE_ACTION_BUTTONS_NORMAL_GREEN);
        EXPECT_LE(button, buttonLabel);
        // Fitting isn't enough: a label shrunk too far would pass the upper limit alone, so it
        // must come within 2 of it.
        EXPECT_GT(button, buttonLabel - 2);
        const double radio = widthOfLongLabel<Radio>(Theme::TABLE_ACTIONS_RADIO, GFX_TABLE_ACTION_BUTTONS_AUTO_GREEN);
        EXPECT_LE(radio, radioLabel);
        EXPECT_GT(radio, radioLabel - 2);
    }
}

} // namespace
} // namespace fennimar
