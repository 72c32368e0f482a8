#pragma once

#include "lobby/GridPanel.h"

namespace fennimar {

class ScreenNavigator;

/// Lists the tables of one game kind, with arrows that take the player to the zone of the next or the previous kind.
class Popup_ZoneNavigator : public GridPanel {
public:
    /// `zone` is the server's name of the zone that the player is in.
    explicit Popup_ZoneNavigator(std::string zone) : _zone(std::move(zone)) {}

protected:
    void init() override;

private:
    void addArrow(double left, int step);
    void switchZone(int step);
    void showZone(const std::string& zone);

    std::string _zone;
    Ref<ScreenNavigator> _navigator;
    bool _joiningZone = false;
};

} // namespace fennimar
