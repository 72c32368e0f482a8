#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"

namespace fennimar::styles {

void registerProfileStyles() {
    // TODO
}

} // namespace fennimar::styles
