#pragma once

#include <string_view>
#include <vector>

#include "table/side/BaseGameRoomPopup.h"

namespace fennimar {

class List;
class ToggleButton;
struct MuteChange;
struct MuteData;

/// The side panel in which the player stops the likes, chat and gifts of those who were in the room when it opened.
/// It keeps no settings of its own: every change goes to `BlockHelper`, and comes back from there.
class Popup_MuteUsers : public BaseGameRoomPopup {
public:
    explicit Popup_MuteUsers(Callback<> onClose);

protected:
    void init() override;

private:
    void addTitles();
    void addColumnHead(std::size_t column);
    void buildRows();
    void addGroup(std::string_view headingId, bool spectators);
    void updateAllToggles();
    void onAllToggle(std::size_t column);
    void onMuteChange(const MuteChange& change);

    Ref<List> _list;
    /// The rows that are not headings.
    std::vector<Ref<MuteData>> _users;
    std::vector<Ref<ToggleButton>> _allToggles;
};

} // namespace fennimar
