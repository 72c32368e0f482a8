#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

class Label;

/// A popup about a seat that the server keeps for the player. Any way out of it but a buy-in gives the seat back.
class BaseBuyInPopup : public YoltBasePopup {
protected:
    /// Without a seat there is nothing to give back.
    explicit BaseBuyInPopup(std::optional<int> offeredSeat) : _offeredSeat(offeredSeat) {}

    void onDispose() override;

    /// Takes the seat on these terms, and closes.
    void takeSeat(Json terms);
    virtual void onSeatGivenBack() {}

    /// Both are placed by fractions of the content area.
    Ref<Label> addLabel(std::string_view styleName, const std::string& text, Point corner, double width);
    void addSeparator(double y);
    Point contentPoint(Point fractions) const { return contentBounds().at({fractions.x, fractions.y}); }

private:
    std::optional<int> _offeredSeat;
};

} // namespace fennimar
