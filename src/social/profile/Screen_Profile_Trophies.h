#pragma once

#include <string>

#include "shell/popups/BaseScreen.h"

namespace fennimar {

class Label;
class List;
class Reply;

/// A profile's Achievements tab: every award as a tile, faded unless the player has won it. A tap describes it.
class Screen_Profile_Trophies : public BaseScreen {
public:
    explicit Screen_Profile_Trophies(std::string userId);

protected:
    void initialize() override;

private:
    void onReply(const Reply& reply);
    void describeSelection();

    std::string _userId;
    Ref<List> _list;
    Ref<Label> _description;
};

} // namespace fennimar
