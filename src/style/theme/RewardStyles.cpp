#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"

namespace fennimar::styles {

void registerRewardStyles() {
    // TODO
}

} // namespace fennimar::styles
