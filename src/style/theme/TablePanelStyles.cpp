#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"

namespace fennimar::styles {

void registerTablePanelStyles() {
    // TODO
}

} // namespace fennimar::styles
