#pragma once

#include <string>
#include <string_view>

#include "shell/popups/BaseScreen.h"

namespace fennimar {

class AutoClosePickerList;
class Button;
class Label;
class TextArea;
class TextInput;
class WebCall;

/// The form with which the player reports a problem to the support staff. Its text is kept until a report is accepted.
class Screen_Support_Support : public BaseScreen {
public:
    Screen_Support_Support();

protected:
    void initialize() override;
    void onDispose() override;

    virtual int getTypeValue() const;
    /// Sent after what the player has typed.
    virtual std::string getExtraDescription() const { return {}; }
    /// The id of the text that says what is wrong with the form; empty when it may be sent.
    virtual std::string_view findMistake() const;
    virtual void handleMessageSent() {}

    Ref<AutoClosePickerList> _topicInput;
    Ref<TextArea> _description;

private:
    void addFields(const Rect& area);
    Ref<TextInput> addInput(Point corner, double inputWidth);
    void addSendRow(const Rect& area);
    void onTopicChange();

    std::string gameId() const;
    void send();
    void onAnswer(const std::string& answer);
    void onNotSent(const std::string& reason);

    Ref<TextInput> _gameId;
    Ref<TextInput> _email;
    Ref<Label> _offenderLabel;
    Ref<TextInput> _offender;
    Ref<Button> _send;
    Weak<WebCall> _request;
};

} // namespace fennimar
