#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class ListItem;
class SpinnerList;

/// The carousel of game kinds. A tap on one lists its tables; its play button goes straight to the best of them.
class LobbyMenu : public Sprite {
public:
    /// The side of an entry, and so the carousel's height.
    static double entrySize();
    /// Between two entries of a carousel that wide: three entries and three gaps fill it.
    static double entryGap(double width);

    explicit LobbyMenu(double width);

private:
    void browse(const Ref<ListItem>& entry);
    void playNow(const std::string& zone);
    void enterZone(const std::string& zone, Callback<> onEntered);
    void openNavigator();
    void requestRooms();
    void joinBestRoom();

    Ref<SpinnerList> _spinnerList;
    bool _joiningZone = false;
};

} // namespace fennimar
