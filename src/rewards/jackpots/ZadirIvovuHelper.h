#pragma once

#include "platform/core/Instances.h"
#include "platform/motion/Animation.h"

namespace fennimar {

class BasePopup;
class Reply;

/// The Lucky Lotto, from the first lobby to sign-out: it counts down to the next claim and announces each win.
class ZadirIvovuHelper : public Single<ZadirIvovuHelper> {
public:
    /// A countdown has begun.
    static constexpr Event<> ZADIR_IVOVU_START{"ZadirIvovuStart"};

    ZadirIvovuHelper();

    /// The seconds until the lotto can be claimed; 0 when no countdown runs.
    int currentTime() const { return _currentTime; }

protected:
    void onDispose() override;

private:
    void onConnected();
    void onReply(const Reply& reply);
    void startCountdown(int seconds);
    void stopCountdown();
    void tick();
    void showWin(double amount);

    int _currentTime = 0;
    Scheduled _tick;
    std::vector<Weak<BasePopup>> _winPopups;
};

} // namespace fennimar
