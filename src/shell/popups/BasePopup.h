#pragma once

#include "platform/display/Sprite.h"

namespace fennimar {

/// The base of everything on the popup stack. A popup is configured, pushed once, and disposed when it is removed.
class BasePopup : public Sprite {
public:
    /// Whether the popup hides the whole stage, as a full-screen popup does; the stack then draws nothing beneath it.
    virtual bool coversStage() const { return false; }

protected:
    /// Builds the popup, when the stack is about to show it.
    virtual void init() {}

    /// Takes this popup off the stack without asking or telling anyone.
    void close();

private:
    friend class PopupManager;
};

} // namespace fennimar
