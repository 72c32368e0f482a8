#include "style/theme/Recipes.h"
#include "style/theme/Registry.h"

namespace fennimar::styles {

void registerLobbyStyles() {
    // TODO
}

} // namespace fennimar::styles
