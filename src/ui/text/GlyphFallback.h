#pragma once

#include "platform/kit/TextPart.h"

/// What the controls that fall back to a device font have in common.
namespace fennimar {

/// The fallback of a control whose style names none: black bold text.
Ref<TextRenderer> makeBuiltInFallback();

/// Puts a device-font text where the bitmap format that it stands in for would have stood in `control`.
void alignFallbackInControl(const TextPart& part, const Control& control);

/// The same, within the room that the layout gave the renderer.
void alignFallbackInPlace(const TextPart& part);

} // namespace fennimar
