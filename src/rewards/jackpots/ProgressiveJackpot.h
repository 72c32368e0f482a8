#pragma once

#include "platform/display/Sprite.h"
#include "platform/motion/Animation.h"

namespace fennimar {

class Label;
class Reply;

/// The progressive jackpot's ticker. It works the growing pot out from the server's times; a tap explains it.
class ProgressiveJackpot : public Sprite {
public:
    static constexpr int JACKPOT_ID = 1;

    ProgressiveJackpot(double width, double height);

private:
    void onReply(const Reply& reply);
    void tick();
    void showAmount(double amount);

    Rect _amountArea;
    Ref<Label> _amountLabel;
    double _secondsLeft = 0;
    double _amount = 0;
    double _growth = 0;
    Scheduled _tick;
    Scheduled _nextRequest;
};

} // namespace fennimar
