/*
 * Settles the offered seat once: takeSeat() sends the terms, while disposal with the seat still
 * held gives it back.
 */
#include "game/cashier/BaseBuyInPopup.h"

#include "platform/display/Layout.h"
#include "platform/kit/Label.h"
#include "session/ServerConnection.h"
#include "shell/Kernel.h"
#include "style/Resource.h"

namespace fennimar {

namespace {

constexpr double SEPARATOR_LENGTH = 0.9;

} // namespace

void BaseBuyInPopup::takeSeat(Json terms) {
    // Emptying the member keeps onDispose() from giving back a seat just taken. Without a seat
    // nothing is sent, and the popup just closes.
    if (const auto seat = std::exchange(_offeredSeat, std::nullopt)) {
        terms.set("seat", *seat);
        sendToRoom("sBI", terms);
    }
    close();
}

void BaseBuyInPopup::onDispose() {
    // Disposal may come after the connection is gone, and must not ask for it then.
    if (_offeredSeat && ServerConnection::instanceExists()) {
        sendToRoom("sBC", Json::object({{"seat", *_offeredSeat}}));
        onSeatGivenBack();
    }
    YoltBasePopup::onDispose();
}

Ref<Label> BaseBuyInPopup::addLabel(std::string_view styleName, const std::string& text, Point corner, double width) {
    auto label = _content->addChild(make<Label>(styleName, text));
    label->setPosition(contentPoint(corner));
    label->setWidth(width * _contentArea.width);
    return label;
}

void BaseBuyInPopup::addSeparator(double y) {
    const auto separator = _content->addChild(Kernel::image(Resource::GFX_PRIVATE_ROOM_SEPARATOR));
    // The picture is turned by 90 degrees, so its height becomes the line's length.
    separator->setHeight(SEPARATOR_LENGTH * _contentArea.width);
    separator->setRotation(radians(90));
    centreAt(*separator, contentPoint({0.5, y}));
}

} // namespace fennimar
