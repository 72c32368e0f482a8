#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "table/panel/BasePlayerPanelState.h"

namespace fennimar {

class Button;
class LayoutGroup;

/// What the two action views share: a row of buttons, and the events by which a decision leaves them.
class BaseActions : public BasePlayerPanelState {
protected:
    struct Offer {
        Button& button;
        bool isOffered;
    };

    /// `rowHeight` is a fraction of the view's.
    BaseActions(Size size, double rowHeight);

    static std::string callLabel(double toCall);

    /// Gives a new button its skin and the row's height.
    void dress(Button& button, std::string_view picture) const;
    /// Makes the row of the buttons that are offered, in their order.
    void offer(std::initializer_list<Offer> offers);

    /// `action` tells the server which control made the decision.
    void sendBid(int bidId, double amount, std::string_view type, std::string_view action);
    void sendFold(int bidId, std::string_view action);

private:
    Ref<LayoutGroup> _row;
};

} // namespace fennimar
