#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"

namespace fennimar::styles {

void registerGameStyles() {
    // TODO
}

} // namespace fennimar::styles
