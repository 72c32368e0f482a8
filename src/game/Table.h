#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

// TODO: the table controller.
class Table : public Sprite {
public:
    void setClientReady(bool /*ready*/) {}
};

} // namespace fennimar
