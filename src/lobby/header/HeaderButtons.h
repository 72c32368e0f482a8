#pragma once

#include <array>

#include "platform/display/Sprite.h"

namespace fennimar {

class GlitchButton;
class Label;
class Reply;

/// The header's way to private rooms, the shop and the messages, with a badge that counts the unread ones.
class HeaderButtons : public Sprite {
public:
    HeaderButtons(double width, double height);

private:
    void addBadge(Point rightEdge, double size);
    void followConnection();
    void onReply(const Reply& reply);
    /// The count as the server wrote it, unless it is too large to show.
    void showUnread(int count, const std::string& received);
    void glitch(std::size_t index);

    std::array<Ref<GlitchButton>, 3> _buttons;
    Ref<Label> _badge;
    /// Where the badge stands while it holds one digit.
    Rect _badgeCircle;
};

} // namespace fennimar
