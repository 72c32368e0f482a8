/*
 * Holds the font names, bitmap formats and device formats for the program's texts as compile-time
 * constants. An `Entry` is only a set of values until it is converted; the conversion then yields
 * a shared format object found by the entry's address, so repeated uses of one entry in a run get
 * the same object. The `Device` formats take no part in that lookup. The constants are `inline`,
 * which gives each one a single address in the whole program; without it every source file would
 * have its own copies and so its own format objects.
 */
#pragma once

#include "style/Colour.h"
#include "style/Resource.h"
#include "ui/text/BitmapFontTextFormat.h"

/// The catalogue of named text formats. Sizes, letter spacing and leading are in stage units.
namespace fennimar::TextFormat {

/// A bitmap format of the catalogue, which stands wherever a `SharedTextFormat` is wanted. The one object behind it is
/// made at its first use in a run, when the fonts have been loaded.
struct Entry {
    // The catalogue fills these fields by position, so their order is part of every entry. A new
    // field belongs at the end with a default value, since one put in between would shift the
    // values after it. Only the pointer is kept here, so the characters must live as long as the
    // entry, as a string constant does.
    const char* font;
    double size;
    Rgb color;
    // Extra room between letters. It has no default of its own: an entry that left it out would
    // get 0. A value below 0 moves the letters closer together, as the -1 of
    // DEFAULT_FONT_BLACK_HUGE_BOLD does.
    double letterSpacing;
    // To set a later field, an entry has to write out those before it as well.
    // DEFAULT_FONT_WHITE_MEDIUM_TIGHT repeats the defaults CENTER and MIDDLE just to reach its
    // leading of -0.8.
    TextAlign align = TextAlign::CENTER;
    VerticalAlign verticalAlign = VerticalAlign::CENTER;
    // Extra room between lines, which shows in text of several lines. The 1.5 of
    // DEFAULT_FONT_WHITE_MEDIUM_LEFT spreads them, and the -0.8 of LEADERBOARD_TEXT draws them
    // together.
    double leading = 0;

    // Not explicit, so that an entry can be handed straight to a parameter of type
    // `SharedTextFormat`. The language allows one such conversion per argument, so a parameter
    // that needs a second one does not take an entry. Since the address is the key, a copy of an
    // entry gets a format of its own, and an entry must not be a short-lived local: a later one at
    // the same address would be given the earlier one's format.
    operator SharedTextFormat() const;
    // Member access does not try conversions, so the arrow needs its own operator. `*this` goes
    // through the conversion above, and the arrow is then applied to the returned pointer. That
    // pointer lasts until the end of the full expression, while the map keeps the format itself
    // alive.
    SharedTextFormat operator->() const { return *this; }
};

using Device = DeviceTextFormat;
using enum TextAlign;

// `TextAlign` and `VerticalAlign` both have a CENTER, so opening both enums in this namespace
// would clash. The vertical values get constants instead, with MIDDLE for the centre; a bare
// CENTER in an entry is the horizontal one.
inline constexpr VerticalAlign TOP = VerticalAlign::TOP;
inline constexpr VerticalAlign MIDDLE = VerticalAlign::CENTER;
inline constexpr VerticalAlign BOTTOM = VerticalAlign::BOTTOM;

// An entry refers to its font by name and not by object, which is why the catalogue can exist
// before any font is loaded.
inline constexpr const char* REGULAR = Resource::FONT_DEJAVU_SANS;
inline constexpr const char* BOLD = Resource::FONT_DEJAVU_SANS_CONDENSED_BOLD;
// Serves the two largest sizes of the catalogue, 75 and 35.
inline constexpr const char* BOLD_BIG = Resource::FONT_DEJAVU_SANS_CONDENSED_BIG_BOLD;
inline constexpr const char* LCD = Resource::FONT_LCD;
// A family name written out here and not a `Resource` constant. The device formats use it; no
// bitmap entry does.
inline constexpr const char* VERDANA = "Verdana";

// Bitmap formats. A name is only a name: a few say another size or colour than the entry has.
inline constexpr Entry DEFAULT_FONT_BLACK_MASSIVE_BOLD{BOLD_BIG, 75, Colour::BLACK, 1.3};
inline constexpr Entry DEFAULT_FONT_BLACK_HUGE_BOLD{BOLD_BIG, 35, Colour::BLACK, -1};
// In the DEFAULT_FONT family TIGHT stands for a spacing of 0.3 instead of the usual 1.3, which
// makes a ten-letter word about 10 units narrower. The exceptions are
// DEFAULT_FONT_WHITE_MEDIUM_TIGHT with 0.2 and DEFAULT_FONT_RED_SMALL_TIGHT with -0.1.
inline constexpr Entry DEFAULT_FONT_BLACK_LARGE_BOLD_TIGHT{BOLD, 14, Colour::BLACK, 0.3};
inline constexpr Entry DEFAULT_FONT_BLACK_MEDIUM_BOLD{BOLD, 10, Colour::BLACK, 1.3};
inline constexpr Entry DEFAULT_FONT_BLACK_MEDIUM_BOLD_TIGHT{BOLD, 10, Colour::BLACK, 0.3};
inline constexpr Entry DEFAULT_FONT_BLACK_MEDIUM_BOLD_LEFT{BOLD, 10, Colour::BLACK, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_BLACK_MEDIUM_LEFT{REGULAR, 10, Colour::BLACK, 1.3, LEFT, MIDDLE, 1.5};
inline constexpr Entry DEFAULT_FONT_BLACK_SMALL_BOLD_TIGHT{BOLD, 9, Colour::BLACK, 0.3};
inline constexpr Entry DEFAULT_FONT_BLACK_SMALL_BOLD_LEFT{BOLD, 9, Colour::BLACK, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_BLACK_TINY_BOLD_TIGHT{BOLD, 6, Colour::BLACK, 0.3};

// A size word is no fixed number. MEDIUM_BOLD is 10 in black and white but 12 in gold and blue,
// where its LEFT form goes back to 10. Compare the second value before swapping one entry for
// another.
inline constexpr Entry DEFAULT_FONT_WHITE_BIG_BOLD{BOLD, 20, Colour::WHITE, 1.3};
inline constexpr Entry DEFAULT_FONT_WHITE_LARGE{REGULAR, 12, Colour::WHITE, 1.3};
inline constexpr Entry DEFAULT_FONT_WHITE_LARGE_TIGHT{REGULAR, 12, Colour::WHITE, 0.3};
inline constexpr Entry DEFAULT_FONT_WHITE_LARGE_BOLD{BOLD, 12, Colour::WHITE, 1.3};
inline constexpr Entry DEFAULT_FONT_WHITE_LARGE_BOLD_TIGHT{BOLD, 12, Colour::WHITE, 0.3};
// Larger than the centred DEFAULT_FONT_WHITE_LARGE_BOLD, 14 against 12, so going from one to the
// other changes more than the alignment.
inline constexpr Entry DEFAULT_FONT_WHITE_LARGE_BOLD_LEFT{BOLD, 14, Colour::WHITE, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_WHITE_MEDIUM{REGULAR, 10, Colour::WHITE, 1.3};
inline constexpr Entry DEFAULT_FONT_WHITE_MEDIUM_TIGHT{REGULAR, 10, Colour::WHITE, 0.2, CENTER, MIDDLE, -0.8};
inline constexpr Entry DEFAULT_FONT_WHITE_MEDIUM_LEFT{REGULAR, 10, Colour::WHITE, 1.3, LEFT, MIDDLE, 1.5};
inline constexpr Entry DEFAULT_FONT_WHITE_MEDIUM_BOLD{BOLD, 10, Colour::WHITE, 1.3};
inline constexpr Entry DEFAULT_FONT_WHITE_MEDIUM_BOLD_TIGHT{BOLD, 10, Colour::WHITE, 0.3};
inline constexpr Entry DEFAULT_FONT_WHITE_MEDIUM_BOLD_LEFT{BOLD, 10, Colour::WHITE, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_WHITE_MEDIUM_BOLD_RIGHT{BOLD, 10, Colour::WHITE, 1.3, RIGHT};
inline constexpr Entry DEFAULT_FONT_WHITE_MEDIUM_BOLD_TIGHT_LEFT{BOLD, 10, Colour::WHITE, 0.3, LEFT};
inline constexpr Entry DEFAULT_FONT_WHITE_SMALL{REGULAR, 9, Colour::WHITE, 1.3};
inline constexpr Entry DEFAULT_FONT_WHITE_SMALL_LEFT{REGULAR, 9, Colour::WHITE, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_WHITE_SMALL_TIGHT{REGULAR, 7, Colour::WHITE, 0.3};
// The plain, TOP, LEFT and RIGHT forms of the white SMALL_BOLD are all 6 and can be mixed in one
// layout. TIGHT is 7 and TIGHT_LEFT is 9. The white TINY entries are 8, and so larger than this
// one.
inline constexpr Entry DEFAULT_FONT_WHITE_SMALL_BOLD{BOLD, 6, Colour::WHITE, 1.3};
inline constexpr Entry DEFAULT_FONT_WHITE_SMALL_BOLD_TOP{BOLD, 6, Colour::WHITE, 1.3, CENTER, TOP};
inline constexpr Entry DEFAULT_FONT_WHITE_SMALL_BOLD_TIGHT{BOLD, 7, Colour::WHITE, 0.3};
// The centred counterpart of DEFAULT_FONT_WHITE_SMALL_BOLD_TIGHT_LEFT, with the same font, size 9
// and spacing 0.3.
inline constexpr Entry DEFAULT_FONT_WHITE_REAL_SMALL_BOLD_TIGHT{BOLD, 9, Colour::WHITE, 0.3};
inline constexpr Entry DEFAULT_FONT_WHITE_SMALL_BOLD_TIGHT_LEFT{BOLD, 9, Colour::WHITE, 0.3, LEFT};
inline constexpr Entry DEFAULT_FONT_WHITE_SMALL_BOLD_LEFT{BOLD, 6, Colour::WHITE, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_REAL_WHITE_SMALL_BOLD_LEFT{BOLD, 9, Colour::WHITE, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_WHITE_SMALL_BOLD_RIGHT{BOLD, 6, Colour::WHITE, 1.3, RIGHT};
inline constexpr Entry DEFAULT_FONT_REAL_WHITE_SMALL_BOLD_RIGHT{BOLD, 9, Colour::WHITE, 1.3, RIGHT};
inline constexpr Entry DEFAULT_FONT_WHITE_TINY{REGULAR, 8, Colour::WHITE, 1.3};
inline constexpr Entry DEFAULT_FONT_WHITE_TINY_BOLD{BOLD, 8, Colour::WHITE, 1.3};
inline constexpr Entry DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT{BOLD, 8, Colour::WHITE, 0.3};
inline constexpr Entry DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT_LEFT{BOLD, 8, Colour::WHITE, 0.3, LEFT};
// Has the same values as DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT but is an object with its own address,
// so the two give two separate formats. A change to one does not reach the other.
inline constexpr Entry DEFAULT_FONT_WHITE_TINY_BOLD_TIGHT_CENTER{BOLD, 8, Colour::WHITE, 0.3};
inline constexpr Entry DEFAULT_FONT_WHITE_TINY_LEFT{REGULAR, 8, Colour::WHITE, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_WHITE_TINY_TIGHT{REGULAR, 8, Colour::WHITE, 0.3};
inline constexpr Entry DEFAULT_FONT_WHITE_TINY_TIGHT_LEFT{REGULAR, 8, Colour::WHITE, 0.3, LEFT};
inline constexpr Entry DEFAULT_FONT_WHITE_TINY_TIGHT_RIGHT{REGULAR, 8, Colour::WHITE, 0.3, RIGHT};
inline constexpr Entry DEFAULT_FONT_WHITE_TINY_TIGHT_BOTTOM_RIGHT{REGULAR, 8, Colour::WHITE, 0.3, RIGHT, BOTTOM};
inline constexpr Entry DEFAULT_FONT_WHITE_MICRO_BOLD{BOLD, 7, Colour::WHITE, 1.3};
inline constexpr Entry DEFAULT_FONT_WHITE_MINI_BOLD_TIGHT{BOLD, 6, Colour::WHITE, 0.3};

inline constexpr Entry DEFAULT_FONT_GOLD_GIANT{REGULAR, 28, Colour::YOLT_GOLD, 1.3};
inline constexpr Entry DEFAULT_FONT_GOLD_HUGE_BOLD{BOLD, 22, Colour::YOLT_GOLD, 1.3};
inline constexpr Entry DEFAULT_FONT_GOLD_BIG_BOLD{BOLD, 20, Colour::YOLT_GOLD, 1.3};
inline constexpr Entry DEFAULT_FONT_GOLD_BIG_BOLD_TIGHT_RIGHT{BOLD, 20, Colour::YOLT_GOLD, 0.3, RIGHT};
inline constexpr Entry DEFAULT_FONT_GOLD_LARGER_BOLD{BOLD, 16, Colour::YOLT_GOLD, 1.3};
// SPACED adds 1 to the spacing of the entry above, 2.3 against 1.3, so a ten-letter title runs
// about 10 units wider.
inline constexpr Entry DEFAULT_FONT_GOLD_LARGER_BOLD_SPACED{BOLD, 16, Colour::YOLT_GOLD, 2.3};
inline constexpr Entry DEFAULT_FONT_GOLD_LARGE_BOLD{BOLD, 14, Colour::YOLT_GOLD, 1.3};
inline constexpr Entry DEFAULT_FONT_GOLD_LARGE_BOLD_LEFT{BOLD, 14, Colour::YOLT_GOLD, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_GOLD_MEDIUM{REGULAR, 12, Colour::YOLT_GOLD, 1.3};
inline constexpr Entry DEFAULT_FONT_GOLD_MEDIUM_BOLD{BOLD, 12, Colour::YOLT_GOLD, 1.3};
inline constexpr Entry DEFAULT_FONT_GOLD_MEDIUM_BOLD_LEFT{BOLD, 10, Colour::YOLT_GOLD, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_GOLD_SMALL{REGULAR, 9, Colour::YOLT_GOLD, 1.3};
inline constexpr Entry DEFAULT_FONT_GOLD_SMALL_BOLD{BOLD, 9, Colour::YOLT_GOLD, 1.3};
inline constexpr Entry DEFAULT_FONT_GOLD_SMALL_BOLD_TIGHT{BOLD, 9, Colour::YOLT_GOLD, 0.3};
inline constexpr Entry DEFAULT_FONT_GOLD_SMALL_BOLD_TIGHT_LEFT{BOLD, 9, Colour::YOLT_GOLD, 0.3, LEFT};
inline constexpr Entry DEFAULT_FONT_GOLD_SMALL_BOLD_LEFT{BOLD, 9, Colour::YOLT_GOLD, 1.3, LEFT};
// Drawn in FN_BLUE, while the other TINY entries of this group take YOLT_GOLD.
inline constexpr Entry DEFAULT_FONT_GOLD_TINY_BOLD{BOLD, 8, Colour::FN_BLUE, 1.3};
inline constexpr Entry DEFAULT_FONT_GOLD_TINY_BOLD_TIGHT{BOLD, 8, Colour::YOLT_GOLD, 0.3};
inline constexpr Entry DEFAULT_FONT_GOLD_TINY_BOLD_LEFT{BOLD, 8, Colour::YOLT_GOLD, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_GOLD_TINY_BOLD_RIGHT{BOLD, 8, Colour::YOLT_GOLD, 1.3, RIGHT};
inline constexpr Entry DEFAULT_FONT_GOLD_TINY_BOLD_TIGHT_LEFT{BOLD, 8, Colour::YOLT_GOLD, 0.3, LEFT};

inline constexpr Entry DEFAULT_FONT_SILVER_MEDIUM{REGULAR, 12, Colour::YOLT_SILVER, 1.3};

inline constexpr Entry DEFAULT_FONT_BRONZE_MEDIUM{REGULAR, 12, Colour::YOLT_BRONZE, 1.3};

// The colour is a literal and not a `Colour` constant, so a change to the palette does not reach
// it. The same holds for the green entry, the two DAYS_IN_A_ROW entries and the LCD one.
inline constexpr Entry DEFAULT_FONT_RED_SMALL_TIGHT{REGULAR, 9, 0xFF9C94, -0.1};

// Where a blue and a gold entry have the same ending, they agree in font, size, spacing and
// alignment: HUGE_BOLD is 22 with 1.3 in both. One can therefore replace the other without moving
// any text, as long as both are changed together.
inline constexpr Entry DEFAULT_FONT_BLUE_HUGE_BOLD{BOLD, 22, Colour::FN_BLUE, 1.3};
inline constexpr Entry DEFAULT_FONT_BLUE_BIG_BOLD_TIGHT_RIGHT{BOLD, 20, Colour::FN_BLUE, 0.3, RIGHT};
inline constexpr Entry DEFAULT_FONT_BLUE_LARGER_BOLD{BOLD, 16, Colour::FN_BLUE, 1.3};
inline constexpr Entry DEFAULT_FONT_BLUE_LARGER_BOLD_SPACED{BOLD, 16, Colour::FN_BLUE, 2.3};
inline constexpr Entry DEFAULT_FONT_BLUE_LARGE_TIGHT{REGULAR, 12, Colour::FN_BLUE, 0.3};
inline constexpr Entry DEFAULT_FONT_BLUE_LARGE_BOLD{BOLD, 14, Colour::FN_BLUE, 1.3};
inline constexpr Entry DEFAULT_FONT_BLUE_MEDIUM{REGULAR, 12, Colour::FN_BLUE, 1.3};
inline constexpr Entry DEFAULT_FONT_BLUE_MEDIUM_BOLD{BOLD, 12, Colour::FN_BLUE, 1.3};
inline constexpr Entry DEFAULT_FONT_BLUE_MEDIUM_BOLD_LEFT{BOLD, 10, Colour::FN_BLUE, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_BLUE_SMALL{REGULAR, 9, Colour::FN_BLUE, 1.3};
inline constexpr Entry DEFAULT_FONT_BLUE_SMALL_BOLD{BOLD, 9, Colour::FN_BLUE, 1.3};
inline constexpr Entry DEFAULT_FONT_BLUE_SMALL_BOLD_LEFT{BOLD, 9, Colour::FN_BLUE, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_BLUE_SMALL_BOLD_TIGHT{BOLD, 9, Colour::FN_BLUE, 0.3};
inline constexpr Entry DEFAULT_FONT_BLUE_SMALL_BOLD_TIGHT_LEFT{BOLD, 9, Colour::FN_BLUE, 0.3, LEFT};
inline constexpr Entry DEFAULT_FONT_BLUE_SMALL_BOLD_TIGHT_CENTER{BOLD, 9, Colour::FN_BLUE, 0.3};
inline constexpr Entry DEFAULT_FONT_BLUE_TINY_BOLD_TIGHT{BOLD, 8, Colour::FN_BLUE, 0.3};
inline constexpr Entry DEFAULT_FONT_BLUE_TINY_BOLD_LEFT{BOLD, 8, Colour::FN_BLUE, 1.3, LEFT};
inline constexpr Entry DEFAULT_FONT_BLUE_TINY_BOLD_RIGHT{BOLD, 8, Colour::FN_BLUE, 1.3, RIGHT};

inline constexpr Entry DEFAULT_FONT_DARK_BLUE_MEDIUM{REGULAR, 12, Colour::FN_DARK_BLUE, 1.3};

// Takes the bold face at 14, as the LARGE_BOLD entries in gold and blue do.
inline constexpr Entry DEFAULT_FONT_GREEN_LARGE{BOLD, 14, 0x0AAB15, 1.3};

// The typewriter family has the plain faces, with its own sizes and a tighter spacing.
inline constexpr Entry AMERICAN_TYPEWRITER_WHITE_BIG{REGULAR, 20, Colour::WHITE, 0.3};
// In this family the size words rise from MEDIUM through LARGE and BIG to HUGE: 12, 14, 20 and 28
// in white.
inline constexpr Entry AMERICAN_TYPEWRITER_WHITE_LARGE{REGULAR, 14, Colour::WHITE, 0.3};
inline constexpr Entry AMERICAN_TYPEWRITER_WHITE_HUGE{REGULAR, 28, Colour::WHITE, 0.3};
inline constexpr Entry AMERICAN_TYPEWRITER_WHITE_MEDIUM{REGULAR, 12, Colour::WHITE, 0.3};
inline constexpr Entry AMERICAN_TYPEWRITER_WHITE_MEDIUM_LEFT{REGULAR, 12, Colour::WHITE, 0.3, LEFT};
inline constexpr Entry AMERICAN_TYPEWRITER_GOLD_BIG{REGULAR, 20, Colour::YOLT_GOLD, 0.3};
// The spacing is 8 more than in the entry above, so a six-letter word grows by about 48 units.
inline constexpr Entry AMERICAN_TYPEWRITER_GOLD_BIG_SPACED{REGULAR, 20, Colour::YOLT_GOLD, 8.3};
// The tab style uses this as the selected form of AMERICAN_TYPEWRITER_WHITE_LARGE. The two differ
// only in colour, so a tab's label keeps its width when the tab is selected.
inline constexpr Entry AMERICAN_TYPEWRITER_GOLD_LARGE{REGULAR, 14, Colour::YOLT_GOLD, 0.3};
inline constexpr Entry AMERICAN_TYPEWRITER_GOLD_LARGE_FN{REGULAR, 14, Colour::FN_BLUE, 0.3};
// The one entry of this family with the bold face.
inline constexpr Entry AMERICAN_TYPEWRITER_GOLD_LARGE_BOLD_FN{BOLD, 14, Colour::FN_BLUE, 0.3};
inline constexpr Entry AMERICAN_TYPEWRITER_GOLD_LARGE_SPACED{REGULAR, 14, Colour::YOLT_GOLD, 3.8};
// MEDIUM is 9 in this entry and the next, against 12 in the white entries of the family.
inline constexpr Entry AMERICAN_TYPEWRITER_GOLD_MEDIUM_LEFT_TOP{REGULAR, 9, Colour::YOLT_GOLD, 0.3, LEFT, TOP};
inline constexpr Entry AMERICAN_TYPEWRITER_GOLD_MEDIUM_SPACED{REGULAR, 9, Colour::FN_BLUE, 0.3};
inline constexpr Entry AMERICAN_TYPEWRITER_GOLD_SMALL{REGULAR, 7, Colour::WHITE, 0};
inline constexpr Entry AMERICAN_TYPEWRITER_PINK_SMALL{REGULAR, 9, Colour::YOLT_GOLD, 0.3};

// Bitmap formats named for the one place that shows them.
inline constexpr Entry TABLE_FONT_LEFT{BOLD, 8, Colour::WHITE, 0.3, LEFT};
// Differs from TABLE_FONT_LEFT only in alignment; change both together if left and right texts are
// to stay alike.
inline constexpr Entry TABLE_FONT_RIGHT{BOLD, 8, Colour::WHITE, 0.3, RIGHT};
inline constexpr Entry DAILY_BONUS_TODAYS_BONUS{BOLD, 11, Colour::FN_BLUE, 1.3};
inline constexpr Entry DAILY_BONUS_CHIP_VALUES{BOLD, 9, Colour::WHITE, 1.3};
inline constexpr Entry DAYS_IN_A_ROW_VALUE_GOLD{BOLD, 8, 0xFAAB00, 0.3};
inline constexpr Entry DAYS_IN_A_ROW_VALUE_RED{BOLD, 8, 0xF70000, 0.3};
inline constexpr Entry PROFILE_BOX_LEFT{REGULAR, 9, Colour::WHITE, 0.3, LEFT};
inline constexpr Entry PROFILE_BOX_RIGHT{REGULAR, 9, Colour::WHITE, 0.3, RIGHT};
inline constexpr Entry PROFILE_BOX_CENTER{REGULAR, 9, Colour::WHITE, 0.3};
inline constexpr Entry LUCKY_LOTTO_TEXT{BOLD, 9, Colour::WHITE, 0.3};
inline constexpr Entry ACTION_BUTTON_BLACK_TEXT{BOLD, 8, Colour::BLACK, 0.3};
inline constexpr Entry LEADERBOARD_TEXT{BOLD, 8, Colour::WHITE, 0.3, CENTER, MIDDLE, -0.8};
inline constexpr Entry LEADERBOARD_TAB_NORMAL{BOLD, 9, Colour::WHITE, 1.7};
// Agrees with LEADERBOARD_TAB_NORMAL in all but colour, so the text does not change width when the
// tab is selected.
inline constexpr Entry LEADERBOARD_TAB_SELECTED{BOLD, 9, Colour::YOLT_GOLD, 1.7};
// This entry and the next take FN_GOLD, while the other gold ones take YOLT_GOLD, so a change to
// either constant reaches only its own entries.
inline constexpr Entry TABLE_DETAILS_SUBHEADER{BOLD, 8, Colour::FN_GOLD, 0.3};
inline constexpr Entry HAND_WINNER_POT{BOLD, 12, Colour::FN_GOLD, 1.3};
inline constexpr Entry LCD_RED_LARGE_LEFT{LCD, 15, 0xBC0000, 1.3};

// What a text falls back to when its bitmap font lacks a glyph: font, size, colour, bold, alignment.
inline constexpr Device DEVICE_FONT_BLACK_MEDIUM_BOLD{VERDANA, 10, Colour::BLACK, true, CENTER};
inline constexpr Device DEVICE_FONT_BLACK_SMALL_BOLD{VERDANA, 9, Colour::BLACK, true, CENTER};
// A device format here states no letter spacing, so TIGHT makes no difference: this one has the
// same values as DEVICE_FONT_BLACK_SMALL_BOLD.
inline constexpr Device DEVICE_FONT_BLACK_SMALL_BOLD_TIGHT{VERDANA, 9, Colour::BLACK, true, CENTER};
inline constexpr Device DEVICE_FONT_BLACK_SMALL_BOLD_LEFT{VERDANA, 8, Colour::BLACK, true, LEFT};
inline constexpr Device DEVICE_FONT_BLACK_TINY_BOLD_TIGHT{VERDANA, 8, Colour::BLACK, true, CENTER};
/// The size of the speech bubble's bitmap text, so that a line with glyphs of other scripts fits the bubble too.
inline constexpr Device DEVICE_FONT_BLACK_MINI_BOLD{VERDANA, 6, Colour::BLACK, true, CENTER};
inline constexpr Device DEVICE_FONT_WHITE_BIG_BOLD{VERDANA, 16, Colour::WHITE, true, CENTER};
// Bitmap and device formats are paired where a label is made, not by their names. The default
// `FallbackButton` style sets this one, of size 9, beside DEFAULT_FONT_WHITE_LARGE_BOLD, of size
// 12.
inline constexpr Device DEVICE_FONT_WHITE_MEDIUM_BOLD{VERDANA, 9, Colour::WHITE, true, CENTER};
inline constexpr Device DEVICE_FONT_WHITE_SMALL_LEFT{VERDANA, 8, Colour::WHITE, false, LEFT};
inline constexpr Device DEVICE_FONT_WHITE_SMALL_BOLD{VERDANA, 8, Colour::WHITE, true, CENTER};
inline constexpr Device DEVICE_FONT_WHITE_SMALL_BOLD_LEFT{VERDANA, 8, Colour::WHITE, true, LEFT};
inline constexpr Device DEVICE_FONT_WHITE_TINY_LEFT{VERDANA, 7, Colour::WHITE, false, LEFT};
inline constexpr Device DEVICE_FONT_WHITE_TINY_BOLD{VERDANA, 7, Colour::WHITE, true, CENTER};
inline constexpr Device DEVICE_FONT_WHITE_TINY_BOLD_TIGHT{VERDANA, 7, Colour::WHITE, true, CENTER};
inline constexpr Device DEVICE_FONT_WHITE_MINI_BOLD{VERDANA, 6, Colour::WHITE, true, CENTER};
inline constexpr Device DEVICE_FONT_WHITE_MINI_BOLD_LEFT{VERDANA, 6, Colour::WHITE, true, LEFT};
inline constexpr Device DEVICE_FONT_WHITE_MINI_BOLD_TIGHT_LEFT{VERDANA, 6, Colour::WHITE, true, LEFT};
inline constexpr Device DEVICE_FONT_GOLD_MEDIUM{VERDANA, 9, Colour::YOLT_GOLD, false, CENTER};
inline constexpr Device DEVICE_FONT_GOLD_SMALL{VERDANA, 8, Colour::YOLT_GOLD, false, CENTER};
inline constexpr Device DEVICE_FONT_GOLD_SMALL_BOLD_LEFT{VERDANA, 8, Colour::YOLT_GOLD, true, LEFT};
inline constexpr Device DEVICE_FONT_BLUE_MEDIUM{VERDANA, 9, Colour::FN_BLUE, false, CENTER};
inline constexpr Device DEVICE_FONT_BLUE_SMALL_BOLD_LEFT{VERDANA, 8, Colour::FN_BLUE, true, LEFT};
inline constexpr Device DEVICE_FONT_DARK_BLUE_MEDIUM{VERDANA, 9, Colour::FN_DARK_BLUE, false, CENTER};
// Smaller than its bitmap namesake PROFILE_BOX_LEFT, 6 against 9, and bold where that one is
// regular.
inline constexpr Device DEVICE_FONT_PROFILE_BOX_LEFT{VERDANA, 6, Colour::WHITE, true, LEFT};
inline constexpr Device DEVICE_LEADERBOARD_TEXT{VERDANA, 7, Colour::WHITE, true, CENTER};

// Typed text, always of regular weight.
inline constexpr Device SYSTEM_FONT_BLACK_LARGE_BOLD_TIGHT{VERDANA, 14, Colour::BLACK, false, CENTER};
// The black LARGE_BOLD_TIGHT, MEDIUM_BOLD and SMALL_BOLD_LEFT here keep the sizes of the
// DEFAULT_FONT entries with the same endings: 14, 10 and 9.
inline constexpr Device SYSTEM_FONT_BLACK_MEDIUM_BOLD{VERDANA, 10, Colour::BLACK, false, CENTER};
inline constexpr Device SYSTEM_FONT_BLACK_SMALL_BOLD_LEFT{VERDANA, 9, Colour::BLACK, false, LEFT};
inline constexpr Device SYSTEM_FONT_BLACK_TINY_BOLD_LEFT{VERDANA, 8, Colour::BLACK, false, LEFT};
inline constexpr Device SYSTEM_FONT_WHITE_SMALL_LEFT{VERDANA, 9, Colour::WHITE, false, LEFT};
inline constexpr Device SYSTEM_FONT_WHITE_TINY_BOLD_LEFT{VERDANA, 8, Colour::WHITE, false, LEFT};

} // namespace fennimar::TextFormat
