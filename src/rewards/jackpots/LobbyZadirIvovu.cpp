/*
 * Sets a fingerprint picture beside a column with a title and the words "ROOM ONLY"; it takes no
 * taps and never changes once built.
 */
#include "rewards/jackpots/LobbyZadirIvovu.h"

#include "platform/display/Image.h"
#include "platform/kit/Label.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// Fractions of the badge: the picture's part ends at 0.38, just before the title and text at 0.4.
constexpr Rect THUMB_PRINT{0.04, 0.1, 0.34, 0.8};
constexpr Rect TITLE{0.4, 0.06, 0.56, 0.52};
constexpr Rect TEXT{0.4, 0.58, 0.56, 0.36};

} // namespace

LobbyZadirIvovu::LobbyZadirIvovu(double width, double height) {
    const Rect area{0, 0, width, height};
    _thumbPrint = addPicture(*this, Resource::GFX_ZADIR_IVOVU_FINGERPRINT, partOf(area, THUMB_PRINT), Anchor::RIGHT);
    _title = addPicture(*this, Resource::GFX_ZADIR_IVOVU_TITLE, partOf(area, TITLE));
    _textArea = partOf(area, TEXT);
    _text = addText(*this, Theme::LUCKY_LOTTO_TEXT, "ROOM ONLY", _textArea);
}

} // namespace fennimar
