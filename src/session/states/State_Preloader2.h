#pragma once

#include "session/states/State_CommonLoading.h"

namespace fennimar {

class Theme;

/// The splash screen, behind which the pictures, fonts and sounds are loaded.
class State_Preloader2 : public State_CommonLoading {
public:
    explicit State_Preloader2(Ref<Theme> theme);

protected:
    void init() override;

private:
    void onProgress(double progress);
    void leaveWhenDue();

    Ref<Theme> _theme;
    /// In seconds of real time.
    double _startTime = 0;
};

} // namespace fennimar
