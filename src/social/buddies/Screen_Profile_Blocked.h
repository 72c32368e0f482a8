#pragma once

#include "shell/popups/BaseScreen.h"

namespace fennimar {

class List;

/// The own profile's Blocked tab: everybody whom the player has muted or blocked, with a switch for each setting.
class Screen_Profile_Blocked : public BaseScreen {
protected:
    void initialize() override;

private:
    void addHeader(const Rect& band);
    void addList(const Rect& area);
    void showRows();

    Ref<List> _list;
};

} // namespace fennimar
