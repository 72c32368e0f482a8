#pragma once

#include <string>
#include <string_view>

#include "shell/popups/BaseSlideoutPopup.h"

namespace fennimar {

class Label;

/// The frame of the table's side panels: from the top left down to the bottom bar, with a title bar and a cross.
/// A subclass adds its views inside `contentArea()` after the base's `init`.
class BaseGameRoomPopup : public BaseSlideoutPopup {
protected:
    /// Of the panel's height.
    static constexpr double USUAL_TITLE_HEIGHT = 0.08;

    /// `onClose` runs when the player closes the panel, and not when code removes it.
    BaseGameRoomPopup(std::string titleString, Callback<> onClose, double titleHeight = USUAL_TITLE_HEIGHT);

    void init() override;
    void onCloseTriggered() override;

    const Rect& titleArea() const { return _titleArea; }
    const Rect& contentArea() const { return _contentArea; }

    /// The part of the content area that is given in fractions of its width and height.
    Rect contentPart(const Rect& fractions) const;

    /// A small button at the `Anchor::LEFT` or `Anchor::RIGHT` end of the title bar.
    Ref<Button> addTitleButton(std::string_view picture, Anchor end);

    Ref<Label> _title;
    Ref<Button> _close;

private:
    std::string _titleString;
    HeldCallback<> _onClose;
    Rect _titleArea;
    Rect _contentArea;
};

} // namespace fennimar
