/*
 * Turns a catalogue entry into its shared format, made at the first conversion and kept by the
 * entry's address.
 */
#include "style/TextFormat.h"

#include <map>

#include "platform/core/Instances.h"

namespace fennimar::TextFormat {

Entry::operator SharedTextFormat() const {
    SharedTextFormat& format = perRun<std::map<const Entry*, SharedTextFormat>>()[this];
    // A new key starts out as a null pointer.
    if (!format) {
        format =
            std::make_shared<BitmapFontTextFormat>(font, size, color, letterSpacing, align, verticalAlign, leading);
    }
    return format;
}

} // namespace fennimar::TextFormat
