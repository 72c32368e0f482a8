/*
 * Runs the choice from the grid to the confirmation. `onSelect` marks the choice as pending and
 * hands it to the subclass's `send`; once the player's data has changed, the subclass calls
 * `showCurrent`, which selects the entry and closes. After a failure `forgetChoice` keeps a later
 * `showCurrent` from closing the popup.
 */
#include "social/pickers/BaseProfilePicker.h"

#include <algorithm>

#include "shell/popups/ButtonPanel.h"
#include "shell/text/StringData.h"
#include "ui/controls/FallbackButton.h"
#include "ui/lists/List.h"

namespace fennimar {

namespace {

constexpr const char* SELECT_BUTTON = "select";

} // namespace

BaseProfilePicker::BaseProfilePicker(std::string_view titleId, std::string_view tileStyleName)
    : _tileStyleName(tileStyleName) {
    setTitle(StringData::getString(titleId));
    setButtons({{.label = StringData::getString("SELECT"),
                 .triggeredHandler = guarded(&BaseProfilePicker::onSelect),
                 .name = SELECT_BUTTON}});
}

void BaseProfilePicker::init() {
    BaseImageSelectPopup::init();
    _list->setCustomItemRendererStyleName(_tileStyleName);
    listen(*_list, List::CHANGE,
           [this] { _buttons->getButtonByName(SELECT_BUTTON)->setEnabled(selectedImage() != nullptr); });
    showCurrent();
}

void BaseProfilePicker::showCurrent() {
    const auto current = std::ranges::find_if(_images, [this](const auto& entry) { return isCurrent(*entry); });
    // A subclass may listen for replies from its constructor on, so this can run before `init` has
    // made the list.
    if (!_list || current == _images.end()) return;

    _list->setSelectedIndex(_list->dataProvider().indexOf(*current));
    if (_isChoicePending) close();
}

void BaseProfilePicker::onSelect() {
    const ImageSelectData* choice = selectedImage();
    if (!choice) return;
    // Nothing would change, so it closes without sending.
    if (isCurrent(*choice)) return close();

    // Set before `send`, so that a confirmation arriving during the call still closes the popup.
    _isChoicePending = true;
    send(*choice);
}

} // namespace fennimar
