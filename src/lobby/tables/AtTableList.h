#pragma once

#include <array>
#include <optional>

#include "platform/display/Sprite.h"

namespace fennimar {

class Avatar;
class Label;

/// One seat of a table, as the lobby shows it. An empty one has neither an id nor a name.
struct AtTableData {
    std::string userId;
    std::optional<std::string> firstName;

    bool isTaken() const { return !userId.empty() || !firstName.value_or("").empty(); }
};

/// The strip under a table's row that shows who sits there.
class AtTableList : public Sprite {
public:
    static constexpr int MAX_USERS = 9;

    AtTableList();

    /// A longer list is cut to `MAX_USERS`.
    void setUsers(const std::vector<AtTableData>& users);
    /// Spreads the seats; nothing is scaled.
    void setWidth(double width) override;
    Rect localBounds() const override;

private:
    struct Seat {
        Ref<Avatar> avatar;
        Ref<Label> name;
    };

    void placeSeats();

    std::array<Seat, MAX_USERS> _seats;
    int _seatCount = 0;
    double _width = 0;
};

} // namespace fennimar
