#pragma once

#include <string>

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

class FallbackLabel;

/// A full-screen popup with a message across its content area.
class BaseMessagePopup : public YoltBasePopup {
public:
    BaseMessagePopup() = default;
    BaseMessagePopup(std::optional<std::string> title, std::string message);

    const std::string& message() const { return _message; }
    void setMessage(std::string message);

protected:
    void init() override;
    virtual void createMessage();

    Ref<FallbackLabel> _messageLabel;

private:
    std::string _message;
};

} // namespace fennimar
