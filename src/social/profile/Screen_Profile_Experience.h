#pragma once

#include <string>
#include <vector>

#include "shell/popups/BaseScreen.h"

namespace fennimar {

class ExperienceHand;
class Reply;

/// A profile's Experience tab: sixteen kinds of hand, with the player's wins and the experience that each brings.
class Screen_Profile_Experience : public BaseScreen {
public:
    explicit Screen_Profile_Experience(std::string userId);

protected:
    void initialize() override;

private:
    void addRules(const Rect& area);
    void addTiles(const Rect& area);
    void onReply(const Reply& reply);

    std::string _userId;
    std::vector<Ref<ExperienceHand>> _tiles;
};

} // namespace fennimar
