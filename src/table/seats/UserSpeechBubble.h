#pragma once

#include <string_view>

#include "platform/display/Sprite.h"

namespace fennimar {

class FallbackLabel;

/// A chat line that pops up over a seat for a moment. Its origin is the tip of its tail.
class UserSpeechBubble : public Sprite {
public:
    explicit UserSpeechBubble(double height);

    /// An empty message only hides the bubble.
    void setMessage(std::string_view message);

private:
    Ref<Sprite> _bubble;
    Ref<FallbackLabel> _text;
};

} // namespace fennimar
