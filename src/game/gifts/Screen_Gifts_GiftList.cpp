/*
 * Fills one page of the gift shop. initialize() builds the list and asks the server for the gifts
 * of its type; onReply() cuts the answer rGL into records and gathers them under the page's
 * sections. A tap on a gift goes to the owner's callback, while headings and blanks are ignored.
 */
#include "game/gifts/Screen_Gifts_GiftList.h"

#include "game/gifts/GiftData.h"
#include "platform/core/Text.h"
#include "session/ServerConnection.h"
#include "style/Theme.h"
#include "ui/lists/List.h"

namespace fennimar {

namespace {

constexpr std::size_t CELLS_PER_ROW = 6;

// Position 1 is not read here; NAME and PRICE follow SUBTYPE as 3 and 4.
enum GiftField { ID = 0, SUBTYPE = 2, NAME, PRICE };

/// The heading, the gifts, and blanks enough to fill the rows of a section with a heading. A section without one
/// is the only one of its page, and its blanks only lengthen the page.
void addSection(std::vector<Ref<GiftData>>& cells, const std::string& subtype, const std::vector<Fields>& records) {
    if (subtype != GiftType::UNNAMED) cells.push_back(make<GiftData>(GiftData::HEADING, subtype));
    std::size_t gifts = 0;
    for (const Fields& record : records) {
        // PRICE is the last field used, so a record without it is cut short and skipped. A subtype
        // may arrive with a line feed between its words, which becomes a space before the
        // comparison.
        if (!record.has(PRICE) || replaceFirst(record.text(SUBTYPE), "\n", " ") != subtype) continue;
        cells.push_back(make<GiftData>(record.integer(ID), record.text(NAME), record.number(PRICE)));
        ++gifts;
    }
    // Stops one short of a full row because the heading takes a cell. After 4 gifts one blank
    // follows, making 1 + 4 + 1 = 6; after 6 gifts five follow, making 12.
    for (std::size_t column = gifts % CELLS_PER_ROW; column + 1 < CELLS_PER_ROW; ++column) {
        cells.push_back(make<GiftData>(GiftData::BLANK, ""));
    }
}

} // namespace

Screen_Gifts_GiftList::Screen_Gifts_GiftList(GiftType giftType, int sfid, Callback<GiftData&> onGiftSelected)
    : _giftType(std::move(giftType)), _sfid(sfid), _onGiftSelected(*this, std::move(onGiftSelected)) {}

void Screen_Gifts_GiftList::initialize() {
    _gifts = addChild(make<List>(Theme::FRIENDS_VERTICAL_TILED_LIST));
    _gifts->setCustomItemRendererStyleName(Theme::GIFT_LIST_DEFAULT_LIST_ITEM_RENDERER);
    _gifts->setSize(size());
    listen(*_gifts, List::TRIGGERED, &Screen_Gifts_GiftList::onCellTapped);

    // Listening starts before the request goes out, so the answer cannot be missed.
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &Screen_Gifts_GiftList::onReply);
    sendToZone("gGL", Json::object({{"id", _sfid}, {"type", _giftType.name}}));
}

void Screen_Gifts_GiftList::onReply(const Reply& reply) {
    if (reply.name() != "rGL") return;
    const std::vector<Fields> records = reply.records(3, ';', '|');
    std::vector<Ref<GiftData>> cells;
    // Sections keep the order of the type, and gifts within them the order of the server. A record
    // of an unlisted subtype does not appear.
    for (const std::string& subtype : _giftType.subtypes) addSection(cells, subtype, records);
    _gifts->setDataProvider(cells);
}

void Screen_Gifts_GiftList::onCellTapped() {
    if (auto* gift = _gifts->selectedItem<GiftData>(); gift && gift->isGift()) _onGiftSelected(*gift);
}

} // namespace fennimar
