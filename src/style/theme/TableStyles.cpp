#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"

namespace fennimar::styles {

void registerTableStyles() {
    // TODO
}

} // namespace fennimar::styles
