#pragma once

#include <array>

#include "game/cashier/BaseBuyInPopup.h"

namespace fennimar {

/// The terms on which the server offers a seat in a sit-and-go.
struct TournamentOffer {
    int seat = 0;
    std::string tableName;
    int playerCount = 0;
    /// The minutes between two raises of the blinds.
    int blindSpeed = 0;
    /// For the first three places.
    std::array<double, 3> prizePercents{};
    double tournamentFee = 0;
    double bankValue = 0;
    bool buyinAllowed = false;
};

/// Shows a tournament's terms, and enters the player at a tap.
class Popup_TournamentBuyIn : public BaseBuyInPopup {
public:
    explicit Popup_TournamentBuyIn(TournamentOffer offer);

protected:
    void init() override;
    void onSeatGivenBack() override;

private:
    void addFacts();
    void addFact(int row, std::string_view titleId, const Ref<Label>& value);
    void addPrizes();

    TournamentOffer _offer;
};

} // namespace fennimar
