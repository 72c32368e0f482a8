#pragma once

#include "platform/runtime/Key.h"

namespace fennimar {

class DeviceTextLayout;
class TextDocument;

/// Does what a key means in a text: moving, selecting, erasing, breaking the line and using the clipboard.
/// `layout` is that of the document's text, and `pageHeight` the height of it that shows.
void applyEditingKey(const KeyPress& press, TextDocument& document, const DeviceTextLayout& layout, double pageHeight);

} // namespace fennimar
