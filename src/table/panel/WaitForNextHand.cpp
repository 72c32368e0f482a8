/*
 * Fills the panel with one fixed line of text, looked up once in the constructor.
 */
#include "table/panel/WaitForNextHand.h"

#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

WaitForNextHand::WaitForNextHand(Size size) : BasePlayerPanelState(size) {
    addChild(makeOver(area(), Theme::WHITE_TINY_BOLD_LABEL_TIGHT, StringData::getString("WAIT_FOR_NEXT_HAND")));
}

} // namespace fennimar
