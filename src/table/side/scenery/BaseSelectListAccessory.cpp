/*
 * Offers a choice as a picture button: a derived cell gives the picture and its size through show,
 * and says in applyTo what a tap does to the game room's background.
 */
#include "table/side/scenery/BaseSelectListAccessory.h"

#include "platform/display/Image.h"
#include "shell/Kernel.h"
#include "shell/backgrounds/BackgroundManager.h"
#include "shell/backgrounds/GameBackground.h"
#include "style/Theme.h"

namespace fennimar {

BaseSelectListAccessory::BaseSelectListAccessory()
    : Button(Theme::DEALER_TABLE_SELECT_BUTTON), _picture(make<Image>()) {
    setSkin(_picture);
}

void BaseSelectListAccessory::show(std::string_view skin, double size) {
    _picture->setTexture(Kernel::texture(skin));
    setSize(size, size);
}

void BaseSelectListAccessory::trigger() {
    Button::trigger();
    // The result is null when the background on show is of another kind, and the choice is then
    // dropped.
    if (auto* background = BackgroundManager::Instance().currentBackground<GameBackground>()) applyTo(*background);
}

} // namespace fennimar
