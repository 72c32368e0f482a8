/*
 * Opens a picker list and shows a popup to check that the list closes by itself.
 */
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/PlatformTest.h"
#include "ui/controls/AutoClosePickerList.h"

namespace fennimar {
namespace {

TEST_F(PlatformTest, APickerListClosesWhenAPopupIsShown) {
    const auto picker = stage().addChild(make<AutoClosePickerList>());
    picker->dataProvider().setLabels({"K", "M"});
    picker->openList();
    // A list that never opened would pass the last check too.
    ASSERT_TRUE(picker->isOpen());

    PopupManager::Instance().push(make<BasePopup>());

    EXPECT_FALSE(picker->isOpen());
}

} // namespace
} // namespace fennimar
