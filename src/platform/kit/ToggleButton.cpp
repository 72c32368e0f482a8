/*
 * A tap runs the plain button's part first, which may end with the button disposed, and only then
 * flips it.
 */
#include "platform/kit/ToggleButton.h"

namespace fennimar {

void ToggleButton::setSelected(bool selected) {
    if (change(_selected, selected, Invalid::SELECTED | Invalid::STATE)) dispatch(CHANGE);
}

void ToggleButton::trigger() {
    Button::trigger();
    if (_isToggle && !isDisposed()) setSelected(!_selected);
}

} // namespace fennimar
