#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/kit/Control.h"
#include "platform/kit/SkinPart.h"
#include "shell/popups/ButtonData.h"

namespace fennimar {

class FallbackButton;

/// A row of buttons, edge to edge on one background, with dividers between them. Without buttons it shows nothing.
class ButtonPanel : public Control {
public:
    using DividerFactory = std::function<Ref<DisplayObject>()>;

    /// `defaultButtonFunction` answers the buttons that have no handler of their own.
    explicit ButtonPanel(Callback<> defaultButtonFunction = nullptr);

    /// The buttons exist, enabled, when this returns. One is kept if its place has the same style names as before.
    void setButtons(std::vector<ButtonData> buttons);
    bool isEmpty() const { return _data.empty(); }
    /// Null when there is no such button.
    FallbackButton* getButtonByName(std::string_view name) const;
    FallbackButton* buttonAt(int index) const;

    void setBackgroundSkin(Ref<DisplayObject> skin) { _background.set(std::move(skin)); }
    void setButtonDividerFactory(DividerFactory factory);

    /// 0 while there are no buttons.
    double height() const override { return isEmpty() ? 0 : Control::height(); }
    std::type_index styleTarget() const override { return typeid(ButtonPanel); }

protected:
    void layout() override;
    void onDispose() override;

private:
    Ref<FallbackButton> makeButton(std::size_t index);
    double sharedWidth() const;
    void placeButtons();
    void placeDividers();

    HeldCallback<> _defaultButtonFunction;
    std::vector<ButtonData> _data;
    std::vector<Ref<FallbackButton>> _buttons;
    std::vector<Ref<DisplayObject>> _dividers;
    Styled<DividerFactory> _dividerFactory;
    SkinPart _background{*this};
};

} // namespace fennimar
