#pragma once

#include "platform/motion/Animation.h"
#include "rewards/jackpots/LobbyZadirIvovu.h"

namespace fennimar {

class Button;

/// The Lucky Lotto's badge at a table: it counts down, and a tap then claims the prize.
class GameZadirIvovu : public LobbyZadirIvovu {
public:
    GameZadirIvovu(double width, double height);

private:
    void start();
    void tick();
    void claim();
    void showSeconds(int seconds);
    void showPictures(std::string_view thumbPrint, std::string_view title);
    void setClaimable(bool claimable);

    Ref<Label> _timer;
    Ref<Button> _button;
    int _secondsLeft = 0;
    Scheduled _tick;
};

} // namespace fennimar
