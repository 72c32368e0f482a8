#pragma once

#include "social/support/Screen_Support_Support.h"

namespace fennimar {

/// The report form for a lost connection. It wants a fuller description, and adds when and where the loss was noticed.
class Screen_Support_Support_Disconnect : public Screen_Support_Support {
public:
    Screen_Support_Support_Disconnect();

protected:
    int getTypeValue() const override;
    std::string getExtraDescription() const override;
    std::string_view findMistake() const override;
    void handleMessageSent() override;
};

} // namespace fennimar
