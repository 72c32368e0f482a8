#pragma once

#include <string>
#include <string_view>

#include "platform/display/Sprite.h"

namespace fennimar {

class Image;
class Label;
class TimerBar;

/// The plate under a seat's picture: name and chips, for a moment the action just taken, and the turn timer.
class UserDetailsBox : public Sprite {
public:
    static constexpr Event<> CASH_SET{"cashSet"};

    UserDetailsBox(double width, double height);

    /// Makes it the local player's own: chips on gold, with no name, action text or timer.
    void showAsPlayer();

    void updateUsername(const std::string& name);
    double currentCash() const { return _currentCash; }
    void updateCash(double cash);
    /// Flashes the text in place of name and chips; an empty one ends a flash.
    void updateTurnString(std::string_view turnString);

    /// With a `timeRemaining` of 0 or more, the bar goes on from there.
    void startTimer(double duration, double timeRemaining = -1);
    void stopTimer();
    /// As of the last timer that ran; -1 before the first.
    double timeRemaining() const;

private:
    Rect row(double centre, double height) const;

    Size _size;
    Ref<Image> _bg;
    Ref<TimerBar> _timer;
    Ref<Label> _username;
    Ref<Label> _cash;
    Ref<Label> _turnString;
    Ref<Label> _winString;
    double _currentCash = 0;
    bool _isPlayer = false;
};

} // namespace fennimar
