#pragma once

#include <string>
#include <string_view>

#include "platform/display/Sprite.h"

namespace fennimar {

class Avatar;
class Button;
class Image;
class Label;
class LeaderboardFlagButton;
struct LeaderboardData;

/// The face that every card of the leaderboard has: rank, picture, flag, VIP mark, name and value over two buttons.
class LeaderboardCard : public Sprite {
public:
    static Size cardSize();

    /// A long rank or name does not widen the card.
    Rect localBounds() const override { return Rect::ofSize(cardSize()); }

protected:
    enum class Place { LEFT, RIGHT };

    explicit LeaderboardCard(std::string_view background);

    void showPlayer(const std::string& userId, const std::string& name, int flag);
    /// Also shows the player.
    void showStanding(const LeaderboardData& player);
    void clearStanding();
    void showElite(bool isElite, bool alsoWhenNot);

    Ref<Button> addButton(std::string_view picture, Place place);
    /// Adds the buttons of a card that is the player's own: their profile and the shop.
    Ref<Sprite> addOwnButtons();

private:
    Ref<Avatar> _avatar;
    Ref<Label> _rank;
    Ref<LeaderboardFlagButton> _flag;
    Ref<Image> _elite;
    Ref<Label> _name;
    Ref<Label> _amount;
    Ref<Label> _unit;
};

} // namespace fennimar
