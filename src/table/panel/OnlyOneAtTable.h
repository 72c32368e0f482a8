#pragma once

#include <string>

#include "table/panel/BasePlayerPanelState.h"

namespace fennimar {

class Label;

/// Asks a player who sits alone whether to wait or to go back to the lobby.
class OnlyOneAtTable : public BasePlayerPanelState {
public:
    static constexpr Event<> WAIT_CHOSEN{"waitChosen"};

    explicit OnlyOneAtTable(Size size);

    void setMessage(const std::string& message);

private:
    Ref<Label> _message;
};

} // namespace fennimar
