#pragma once

#include "shell/popups/BaseSlideoutPopup.h"

namespace fennimar {

class ToggleSwitch;

/// The panel at the right edge of the screen with the player's settings, the way to support and the way out.
class Popup_Settings : public BaseSlideoutPopup {
public:
    /// `onCloseCallback` runs when the player closes the panel; not when a change of state does.
    explicit Popup_Settings(Callback<> onCloseCallback = nullptr);

protected:
    void init() override;
    void onCloseTriggered() override;

private:
    void addTitleBar();
    void addNote(std::string_view style, const std::string& text, double top);
    void addRows();
    Ref<Button> addRowButton(std::string_view labelId, Callback<> onTap);
    void addSwitchRow(int row, std::string_view labelId, bool isOn, void (*onChange)(ToggleSwitch&));
    void addSupportRow();

    HeldCallback<> _onCloseCallback;
    Ref<Sprite> _panel;
};

} // namespace fennimar
