#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace fennimar {

class Avatar;
class Image;

/// A player's picture in the table's ranking, which wears the table king's mark when they lead it.
class TableKingAvatar : public Sprite {
public:
    TableKingAvatar();

    void setUserId(const std::string& userId);
    void setSide(double side);
    void setIsTableKing(bool isTableKing);

private:
    Ref<Avatar> _avatar;
    Ref<Image> _crown;
};

} // namespace fennimar
