/*
 * Shows a table's name over a lower area that holds either three stakes columns or a message. Both
 * views are built once in the constructor and stay in place; showMessage and clearMessage swap
 * them by alpha alone, and a scheduled call swaps them back. update refills the labels from the
 * shown room and leaves that choice as it is.
 */
#include "table/panel/TableDetails.h"

#include "platform/motion/Clock.h"
#include "platform/net/game/Room.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "style/Theme.h"
#include "table/ShownTable.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

constexpr Rect NAME{0, 0, 1, 0.4};
// The title row spans 0.4 to 0.65 of the height and the values follow from 0.65 to 0.9, so the
// columns cover the same band as MESSAGE.
constexpr Rect FIRST_TITLE{0, 0.4, 1.0 / 3, 0.25};
constexpr Rect MESSAGE{0, 0.4, 1, 0.5};

constexpr double MESSAGE_SECONDS = 5;

} // namespace

TableDetails::TableDetails(Size size) : BasePlayerPanelState(size) {
    _tableName = addChild(makeOver(part(NAME), Theme::WHITE_MEDIUM_BOLD_LABEL));
    _stakes = addChild(make<Sprite>());
    _blinds = addColumn(0, "TABLE_DETAILS_BLINDS");
    _min = addColumn(1, "TABLE_DETAILS_MIN");
    _max = addColumn(2, "TABLE_DETAILS_MAX");
    _message = addChild(makeOver(part(MESSAGE), Theme::WHITE_MEDIUM_LABEL));
    clearMessage();
}

Ref<Label> TableDetails::addColumn(int index, std::string_view titleId) {
    const Rect title = part(FIRST_TITLE.movedBy({index * FIRST_TITLE.width, 0}));
    _stakes->addChild(makeOver(title, Theme::TABLE_DETAILS_SUBHEADER_LABEL, StringData::getString(titleId)));
    return _stakes->addChild(makeOver(title.movedBy({0, title.height}), Theme::WHITE_TINY_BOLD_LABEL_TIGHT));
}

void TableDetails::update() {
    const Room* room = shownTableRoom();
    if (!room) return;
    _tableName->setText(room->getName());
    _blinds->setText(MoneyUtil::chips(room->numberVariable("blindSmall")) + " / " +
                     MoneyUtil::getShortenedCashString(room->numberVariable("blindBig")));
    _min->setText(MoneyUtil::chips(room->numberVariable("buyin_min")));
    _max->setText(MoneyUtil::chips(room->numberVariable("buyin_max")));
}

void TableDetails::showMessage(const std::string& message) {
    // Drops the timer of an earlier message: a second one shown after 3 seconds gets its own full
    // 5, not the 2 that were left.
    _restore.cancel();
    _message->setText(message);
    _message->setAlpha(1);
    _stakes->setAlpha(0);
    _restore = clock().after(MESSAGE_SECONDS, guarded(&TableDetails::clearMessage));
}

void TableDetails::clearMessage() {
    _restore.cancel();
    _message->setAlpha(0);
    _stakes->setAlpha(1);
}

} // namespace fennimar
