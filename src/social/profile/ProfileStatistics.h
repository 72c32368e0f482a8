#pragma once

#include <vector>

#include "platform/display/Sprite.h"

namespace fennimar {

class Json;
class Label;

/// The profile page's table of what a player has done at the tables.
class ProfileStatistics : public Sprite {
public:
    explicit ProfileStatistics(const Rect& area);

    /// Takes the object of an "rPID".
    void show(const Json& values);

private:
    std::vector<Ref<Label>> _values;
};

} // namespace fennimar
