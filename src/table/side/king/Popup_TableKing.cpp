/*
 * Asks the server for the ranking and shows its answer as rows, the player's own best and a
 * countdown. Each answer replaces all three and starts a tick every second. When the countdown
 * runs out the tick stops and the ranking is asked for again, so the next answer sets the cycle
 * going once more. Until the first answer the footer shows a placeholder amount and a countdown of
 * zero.
 */
#include "table/side/king/Popup_TableKing.h"

#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "platform/kit/lists/ListBase.h"
#include "platform/motion/Clock.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"
#include "shell/text/TimeUtil.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "table/side/king/TableKingListAccessory.h"
#include "ui/ViewParts.h"
#include "ui/lists/AccessoryPool.h"

namespace fennimar {

namespace {

// Sets the number of records read from an answer, the size of the accessory pool and the height of
// a row, so the three stay in step.
constexpr int RANKS = 5;
/// Shown until the first answer.
constexpr double PLACEHOLDER_AMOUNT = 888888;

/// In fractions of the content area.
constexpr Rect LIST{0, 0, 1, 0.8};
// A row is 0.8 / 5 = 0.16 of the content's height, so all the ranks fit the list without
// scrolling.
constexpr Rect ROW{0, 0, 0.85, LIST.height / RANKS};
// The caption runs from 0.825 to 0.9 and the figure below it from 0.9 to 0.975, the same span as
// the rule between the two columns.
constexpr Rect CAPTION{0.05, 0.825, 0.4, 0.075};
// No width is needed, as just the height and the centre are used. Its x is also how far the second
// column is shifted, which puts that column at 0.05 + 0.5 = 0.55.
constexpr Rect RULE{0.5, 0.825, 0, 0.15};
constexpr Rect INFO_BOX{0, 0, 1, 0.25};
/// Of the info box's width.
constexpr double INFO_MARGIN = 0.05;

/// A record that lacks something leaves its rank empty.
Ref<ListItem> entryOf(const Fields& record, int rank, Size size) {
    // The fields are the user id, the first name and the amount, as in "17,name,2500". An amount
    // of 0 counts as lacking. The plain item holds the place, so the ranks below do not move up.
    if (record.text(0).empty() || record.text(1).empty() || record.number(2) == 0) return make<ListItem>();
    auto entry = make<TableKingEntry>();
    entry->size = size;
    entry->rank = rank;
    entry->uid = record.text(0);
    entry->firstName = record.text(1);
    entry->highestCash = record.number(2);
    return entry;
}

void requestRanking() {
    sendToRoom("gTKD");
}

} // namespace

Popup_TableKing::Popup_TableKing(Callback<> onClose)
    : BaseGameRoomPopup(StringData::getString("TABLE_KING_TITLE"), std::move(onClose)) {}

void Popup_TableKing::init() {
    BaseGameRoomPopup::init();
    addList();
    addFooter();
    addInfo();
    // Listens before the request goes out, so the answer finds a listener.
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Popup_TableKing::onReply);
    requestRanking();
}

void Popup_TableKing::addList() {
    _list = addChild(make<ListBase>(Theme::TABLE_KING_LIST));
    _list->setSelectable(false);
    // The size is worked out now and copied into the factory, which the list calls when it needs a
    // row.
    _list->setItemRendererFactory([size = contentPart(ROW).size()] {
        auto row = TableKingListAccessory::itemRendererFactory();
        row->setSize(size);
        return row;
    });
    stretchOver(*_list, contentPart(LIST));
    AccessoryPool<TableKingListAccessory>::install(*this, RANKS);
}

void Popup_TableKing::addFooter() {
    _myMaximum = addFigure("TABLE_KING_MY_MAXIMUM", 0);
    _myMaximum->setText(MoneyUtil::chips(PLACEHOLDER_AMOUNT));
    _countdown = addFigure("TABLE_KING_RESET_IN", RULE.x);
    setSecondsLeft(0);

    const auto rule = addChild(nineSlice(Kernel::texture(Resource::GFX_PRIVATE_ROOM_SEPARATOR)));
    rule->setHeight(contentPart(RULE).height);
    centreIn(*rule, contentPart(RULE));
}

Ref<Label> Popup_TableKing::addFigure(std::string_view captionId, double left) {
    const Rect area = contentPart(CAPTION.movedBy({left, 0}));
    addChild(makeOver(area, Theme::BLUE_SMALL_BOLD_TIGHT_LABEL, StringData::getString(captionId)));
    return addChild(makeOver(area.movedBy({0, area.height}), Theme::WHITE_REAL_SMALL_BOLD_TIGHT_LABEL));
}

// Called last in init, so the box is added after the list and the footer and lies over them when
// the info button shows it.
void Popup_TableKing::addInfo() {
    const Rect area = contentPart(INFO_BOX);
    const auto box = addChild(make<Sprite>());
    box->setVisible(false);
    box->addChild(nineSlice(Kernel::texture(Resource::GFX_TABLE_KING_INFO_BG), area));
    box->addChild(makeOver(area.inset(INFO_MARGIN * area.width, 0), Theme::WHITE_MEDIUM_LABEL_TIGHT,
                           StringData::getString("TABLE_KING_INFO")));

    const auto button = addTitleButton(Resource::GFX_TABLE_KING_INFO_BUTTON, Anchor::LEFT);
    listen(*button, Button::TRIGGERED, [box] { box->setVisible(!box->isVisible()); });
}

void Popup_TableKing::onReply(const Reply& reply) {
    // The listener hears the answers to other requests as well.
    if (reply.name() != "rTKD") return;
    const Json ranking = Json::read(reply.text(2));
    // An answer that cannot be used leaves the ranking and the running countdown as they are.
    if (!ranking.isObject()) return;

    showLeaders(Fields(ranking["topUsers"].text(), '|'));
    _myMaximum->setText(MoneyUtil::chips(ranking["myself"].number()));

    const double resetTime = ranking["resetTime"].number();
    // Both times come from the server, so the device's clock plays no part. A reset at 5000 and a
    // current time of 4400 leave 600 seconds, or ten minutes.
    setSecondsLeft(resetTime - ranking["currentTime"].number());
    // An earlier tick has to stop first, or two would run and take off two seconds at a time.
    _tick.cancel();
    // A negative reset time starts no countdown. If the reset is already due, the first tick asks
    // again a second later.
    if (resetTime >= 0) _tick = clock().every(1, guarded(&Popup_TableKing::onTick));
}

void Popup_TableKing::showLeaders(const Fields& topUsers) {
    ListCollection::Items entries;
    // Records are parted by bars and their fields by commas. The position in the answer gives the
    // rank, starting from 1, so the server's order is kept.
    for (int index = 0; index < RANKS; ++index) {
        entries.push_back(entryOf(topUsers.list(index, ','), index + 1, contentPart(ROW).size()));
    }
    _list->setDataProvider(entries);
}

void Popup_TableKing::setSecondsLeft(double seconds) {
    _secondsLeft = seconds;
    _countdown->setText(TimeUtil::getTimeCodeStringHHMMSS(toInteger(seconds)));
}

void Popup_TableKing::onTick() {
    setSecondsLeft(_secondsLeft - 1);
    if (_secondsLeft > 0) return;
    // Stopped before asking, so a slow answer does not bring a new request every second. Only
    // onReply starts the tick again.
    _tick.cancel();
    requestRanking();
}

} // namespace fennimar
