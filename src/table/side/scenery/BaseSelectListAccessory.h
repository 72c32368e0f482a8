#pragma once

#include <string_view>

#include "platform/kit/Button.h"
#include "platform/kit/lists/ListItem.h"

namespace fennimar {

class GameBackground;
class Image;

/// Something that the game room's background can show, and the square picture by which it is offered.
template <class Choice>
struct SelectData : ListItem {
    SelectData(std::string_view skin, Choice choice, double size) : skin(skin), choice(choice), size(size) {}

    const std::string_view skin;
    const Choice choice;
    const double size;
};

/// A cell of the dealer or the felt grid. A tap changes the background, if that is the game room's.
class BaseSelectListAccessory : public Button {
protected:
    BaseSelectListAccessory();

    void show(std::string_view skin, double size);
    virtual void applyTo(GameBackground& background) const = 0;

    void trigger() override;

private:
    Ref<Image> _picture;
};

} // namespace fennimar
