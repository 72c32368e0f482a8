#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

class ChipValueButton;
class Json;
class Label;
class TextInput;

/// The name, buy-ins and blinds of a room that is to be created, with what is wrong with them.
class PrivateRoomForm : public Sprite {
public:
    /// The player wants to edit that amount.
    static constexpr Event<Ref<ChipValueButton>> AMOUNT_TRIGGERED{"onAmountTriggered"};

    /// The whole form is laid out in fractions of the height of its page.
    explicit PrivateRoomForm(double pageHeight);

    /// Shows what is wrong with the name, if anything, and tells whether it may be sent.
    bool checkName();
    /// As the server takes them.
    Json terms() const;

    void hideErrors();
    /// Of the server's validation codes, shows the first for the name, for the buy-ins and for the blinds.
    void showErrors(const Json& codes);

private:
    /// A lower and an upper amount, side by side under a caption.
    struct Range {
        Ref<ChipValueButton> min;
        Ref<ChipValueButton> max;
        Ref<Label> error;
    };

    void addNameField();
    Range addRange(double top, std::string_view captionId, std::string_view minPromptId, std::string_view maxPromptId);
    Ref<ChipValueButton> addAmount(double top, Anchor side, std::string_view captionId, std::string_view promptId);
    Ref<Label> addLabel(std::string_view style, const std::string& text, double top, double width);
    Ref<Label> addErrorLabel(double top);

    double _pageHeight;
    Ref<TextInput> _name;
    Ref<Label> _nameError;
    Range _buyIns;
    Range _blinds;
};

} // namespace fennimar
