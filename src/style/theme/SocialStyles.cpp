#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"

namespace fennimar::styles {

void registerSocialStyles() {
    // TODO
}

} // namespace fennimar::styles
