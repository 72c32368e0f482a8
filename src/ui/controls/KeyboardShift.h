#pragma once

#include "platform/display/Quad.h"

namespace fennimar {

class TextArea;

/// Slides the whole view up while a text area has the on-screen keyboard, on Android, whose keyboard would cover it.
///
/// Meanwhile it lies unseen over the whole screen, so that a touch on anything under it only puts the keyboard away.
/// Disposing it puts the view back.
class KeyboardShift : public Quad {
public:
    explicit KeyboardShift(TextArea& field);

protected:
    void onDispose() override;

private:
    void slideUp();
    void slideBack();

    Weak<TextArea> _field;
};

} // namespace fennimar
