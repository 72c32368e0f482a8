#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The names under which the application's own pictures, bitmap fonts and sounds are shipped and looked up.
namespace fennimar::Resource {

#define PICTURE(constant, name) inline constexpr const char* constant = name;
#include "style/Pictures.inc"
#undef PICTURE

inline constexpr const char* FONT_DEJAVU_SANS = "DejaVuSans";
inline constexpr const char* FONT_AMERICAN_TYPEWRITER = FONT_DEJAVU_SANS;
inline constexpr const char* FONT_DEJAVU_SANS_CONDENSED_BOLD = "DejaVuSansCondensedBold";
inline constexpr const char* FONT_DEJAVU_SANS_CONDENSED_BIG_BOLD = "DejaVuSansCondensedBoldBIG";
inline constexpr const char* FONT_LCD = "LCD";

inline constexpr const char* SFX_ALLIN = "allin";
inline constexpr const char* SFX_BEEP = "beep";
inline constexpr const char* SFX_BUYIN = "buyin";
inline constexpr const char* SFX_CALL = "call";
inline constexpr const char* SFX_CHECK = "check";
inline constexpr const char* SFX_DEAL = "deal";
inline constexpr const char* SFX_FOLD = "fold";
inline constexpr const char* SFX_RAISE = "raise";
inline constexpr const char* SFX_SHUFFLE = "shuffle";
inline constexpr const char* SFX_WINNER = "winner";

inline constexpr std::array SOUNDS{SFX_ALLIN, SFX_BEEP, SFX_BUYIN, SFX_CALL,    SFX_CHECK,
                                   SFX_DEAL,  SFX_FOLD, SFX_RAISE, SFX_SHUFFLE, SFX_WINNER};

/// The picture of a card code ("As"), "BACK", "CLAIM" or a bonus letter; empty for any other code.
/// `size` is "BIG" or "PLAYER" in any letter case, and the big set stands in for whatever another size lacks.
std::string getCardSprite(std::string_view size, std::string_view card);

/// The name of every picture that the atlases hold.
std::vector<std::string> pictures();

} // namespace fennimar::Resource
