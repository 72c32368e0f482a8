#include "platform/display/Touch.h"

#include "platform/display/Stage.h"

namespace fennimar {

Point Touch::positionIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

bool Touch::isOver(const DisplayObject& object) const {
    return object.contains(stage().hitTest(position));
}

} // namespace fennimar
