
/*
 * Bakes small art folders, fonts and sounds into a scratch folder and checks what comes out. A
 * picture test writes SVG sources, bakes them and reads the atlases and images back, or expects an
 * exception. The cache lasts as long as the test while each bake has its own Output, so a test can
 * change the sources, bake again and see what was redrawn or removed.
 */
#include <gmock/gmock.h>
#include <lame/lame.h>
#include <unistd.h>

#include "platform/core/Json.h"
#include "style/Resource.h"
#include "tools/bake/ArtFolder.h"
#include "tools/bake/Cache.h"
#include "tools/bake/Fonts.h"
#include "tools/bake/Output.h"
#include "tools/bake/Packer.h"
#include "tools/bake/Pictures.h"
#include "tools/bake/Sounds.h"
#include "tools/bake/Support.h"

namespace fennimar::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Baking : public testing::Test {
protected:
    ~Baking() override { fs::remove_all(_root); }

    void drawParts(const std::string& content) { writeFile(_root / "art/parts/all.svg", "<svg>" + content + "</svg>"); }
    // Replaces the whole sheet, so a picture that is not passed again is gone at the next bake.
    void drawSheet(const std::string& content) {
        writeFile(_root / "art/sheet.svg", R"(<svg folder="main" atlas="main/page">)" + content + "</svg>");
    }

    void bake() {
        Output output(_assets);
        bakePictures(readArtFolder(_root / "art"), _cache, output);
        // Has to come last, as files of an earlier bake can be told from current ones only when
        // all pictures are written.
        output.removeLeftovers();
    }

    static std::ptrdiff_t countFiles(const fs::path& folder) {
        return std::distance(fs::directory_iterator(folder), {});
    }

    // The process id keeps simultaneous runs apart. Tests in one process share the name, so the
    // destructor has to clear the folder for the next. The members below are built from this one
    // and must stay after it.
    const fs::path _root = fs::temp_directory_path() / fmt::format("fennimar-bake-{}", getpid());
    const fs::path _assets = _root / "assets";
    const Cache _cache{_root / "cache"};
};

TEST_F(Baking, EveryPictureKeepsItsOwnColourOutToItsExtrudedEdgeAtEveryScale) {
    // {height*2-height} comes back to the height, which tries arithmetic without changing the
    // picture. The palette's half reaches lime's opacity through its table row, and 0.5 of 255
    // rounds to the expected alpha of 128.
    drawParts(R"(<palette half="0.5"/><defs><g id="fill" opacity="1">
                   <rect width="{width}" height="{height*2-height}" fill="{colour}" opacity="{opacity}"/></g></defs>)");
    drawSheet(R"(<svg id="{name}" width="{side}" height="{side}">
                   <table>name | side | colour | alpha
                          red  | 300  | #f00   | 1
                          lime | 300  | #0f0   | {half}
                          blue | 3    | #00f   | 1</table>
                   <insert part="fill" opacity="{alpha}"/></svg>)");
    const std::map<std::string, std::pair<int, Pixel>> expected{{"main/red", {300, {255, 0, 0, 255}}},
                                                                {"main/lime", {300, {0, 255, 0, 128}}},
                                                                {"main/blue", {3, {0, 0, 255, 255}}}};
    bake();

    for (const int scale : {1, 2, 4}) {
        const auto folder = _assets / fmt::format("gfx/{}x/main", scale);
        std::size_t found = 0;
        // The pictures may be spread over several pages, so all are searched and the total is
        // compared at the end.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            const Json atlas = Json::read(readFile(entry));
            const Bitmap page = Bitmap::load(folder / atlas["image"].text());
            EXPECT_LE(std::max(page.size().width, page.size().height), LARGEST_PAGE);
            for (const auto& [name, look] : expected) {
                if (!atlas["pictures"].has(name)) continue;
                ++found;
                const Json& box = atlas["pictures"][name];
                const int side = look.first * scale;
                EXPECT_EQ(box["width"].integer(), side);
                // The four pixels diagonally outside the box's corners: at scale 4 a side of 300
                // is 1200, so the offsets are -1 and 1200.
                for (const int x : {-1, side})
                    for (const int y : {-1, side})
                        EXPECT_EQ(page.at(box["x"].integer() + x, box["y"].integer() + y), look.second)
                            << name << scale;
            }
        }
        EXPECT_EQ(found, expected.size());
    }
}

// The game draws a picture that turns only over its outline, which it finds in the atlas rather than at load.
TEST_F(Baking, APictureThatTurnsHasItsOutlineWithinItsBoxWhereThatLeavesOutMuch) {
    // The triangle covers half of its box, 400 of 800. The string starts inside the svg tag, so
    // that the same shape serves with and without turning.
    const std::string wedge = R"(width="40" height="20"><path d="M0 0L40 10L0 20z" fill="#fff"/></svg>)";
    drawSheet(R"(<svg id="beam" turns="yes" )" + wedge + R"(<svg id="still" )" + wedge +
              R"(<svg id="block" turns="yes" width="8" height="8"><rect width="8" height="8"/></svg>)");
    bake();
    const Json atlas = Json::read(readFile(_assets / "gfx/2x/main/page-1.json"));
    const Json& beam = atlas["pictures"]["main/beam"];
    ASSERT_TRUE(beam.has("outline"));
    const auto& corners = beam["outline"].items();
    // The list holds x and y in turn, so 6 to 12 numbers are 3 to 6 corners.
    EXPECT_GE(corners.size(), 6u);
    EXPECT_LE(corners.size(), 12u);
    for (std::size_t index = 0; index + 1 < corners.size(); index += 2) {
        EXPECT_GE(corners[index].number(), beam["x"].number());
        // In the 2x atlas the box of 40 by 20 measures 80 by 40.
        EXPECT_LE(corners[index].number(), beam["x"].number() + 80);
        EXPECT_GE(corners[index + 1].number(), beam["y"].number());
        EXPECT_LE(corners[index + 1].number(), beam["y"].number() + 40);
    }
    EXPECT_FALSE(atlas["pictures"]["main/still"].has("outline"));
    // This one turns too, but it fills its box, so an outline would leave nothing out.
    EXPECT_FALSE(atlas["pictures"]["main/block"].has("outline"));
}

TEST_F(Baking, SeveralTablesGiveEveryCombinationOfTheirRows) {
    drawSheet("<svg id='{rank}{suit}' width='1' height='1'><table>suit\nh\ns</table><table>rank\nA\nK</table></svg>");
    std::vector<std::string> names;
    for (const auto& picture : readArtFolder(_root / "art")) names.push_back(picture.name);
    // The rows of the first table change slowest: both ranks come with h before s begins.
    EXPECT_THAT(names, testing::ElementsAre("main/Ah", "main/Kh", "main/As", "main/Ks"));
}

TEST_F(Baking, AChangedPartRedrawsOnlyItsUsersAndARemovedPictureLeavesNoFile) {
    const std::string user = R"(<svg id="user" folder="web" atlas="" width="4" height="4"><use href="#dot"/></svg>)";
    drawParts(R"(<defs><rect id="dot" width="4" height="4" fill="#f00"/></defs>)");
    drawSheet(user + R"(<svg id="felt" folder="web/{scale}x" atlas="" width="4" height="4"><circle r="3"/></svg>)");
    bake();
    EXPECT_EQ(Bitmap::load(_assets / "web/4x/felt.png").size().width, 16);
    const auto drawn = countFiles(_root / "cache");

    drawParts(R"(<defs><rect id="dot" width="4" height="4" fill="#00f"/></defs>)");
    bake();
    // Only user draws the dot, so its new drawing is the one file added; the felt is taken from
    // the cache.
    EXPECT_EQ(countFiles(_root / "cache"), drawn + 1);
    EXPECT_EQ(Bitmap::load(_assets / "web/user.png").at(1, 1), (Pixel{0, 0, 255, 255}));

    drawSheet(user);
    bake();
    EXPECT_FALSE(fs::exists(_assets / "web/4x/felt.png"));
}

TEST_F(Baking, AFaultyPictureFailsWithItsName) {
    drawParts(R"(<defs><g id="loop"><insert part="loop"/></g></defs>)");
    // Each source goes on from an open svg tag and stops before the closing one; the last closes
    // it early to open a second picture of the same name. The one with url(#lost) needs its own
    // raw-string delimiter, as it contains the characters that would end a plain one.
    const std::pair<const char*, const char*> cases[] = {
        {R"(width="4" height="4"><circle r="3" fill="{mauve}"/>)", "mauve"},
        {R"x(width="4" height="4"><circle r="3" fill="url(#lost)"/>)x", "lost"},
        {R"(width="4" height="4"><image href="/no/such.png"/>)", "/no/such.png"},
        {R"(width="4" height="4"><insert part="loop"/>)", "inserts itself"},
        {R"(width="4" height="4"><circle r="nought"/>)", "blank"},
        {R"(width="4.5" height="4"><circle r="3"/>)", "whole number"},
        {R"(width="512" height="4"><circle r="3"/>)", "too large"},
        {R"(width="4" height="4"><circle r="3"/></svg><svg id="Bad" width="4" height="4">)", "twice"},
    };
    for (const auto& [source, fault] : cases) {
        drawSheet(fmt::format(R"(<svg id="Bad" {}</svg>)", source));
        EXPECT_THAT([&] { bake(); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("main/Bad"), HasSubstr(fault))));
    }
    drawSheet("\n<svg><g></svg>");
    EXPECT_THAT([&] { bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr("sheet.svg: line 2")));
}

TEST_F(Baking, PicturesThatDifferFromTheCatalogueAreNamed) {
    drawSheet(R"(<svg id="Crss" width="4" height="4"/>)");
    const auto check = [&] { checkCatalogue(readArtFolder(_root / "art"), {"main/Cross"}); };
    EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(
                           AllOf(HasSubstr("not drawn: main/Cross"), HasSubstr("not in the catalogue: main/Crss"))));
}

TEST_F(Baking, TextFontsCoverLatin1WithCapitalsCentredInTheirLine) {
    Output output(_assets);
    bakeFonts(_cache, output);
    for (const std::string name : {Resource::FONT_DEJAVU_SANS, Resource::FONT_DEJAVU_SANS_CONDENSED_BOLD,
                                   Resource::FONT_DEJAVU_SANS_CONDENSED_BIG_BOLD}) {
        SCOPED_TRACE(name);
        const Json font = Json::read(readFile(_assets / "font_yolt" / (name + ".json")));
        std::map<int, Json> glyphs;
        for (const Json& glyph : font["glyphs"].items()) glyphs[glyph["id"].integer()] = glyph;
        // The samples include both ends of printable ASCII, the last character of Latin-1 and some
        // signs beyond it, such as the euro. The advance is checked because spaces have one
        // although they show nothing.
        for (const char32_t character : std::u32string_view(U" ~\u00A0£ÿ€•–’"))
            EXPECT_GT(glyphs[static_cast<int>(character)]["xAdvance"].number(), 0) << static_cast<int>(character);

        const Json& capital = glyphs['H'];
        // Compares the middle of the H with the middle of the line, both from the line's top. At a
        // size of 30 they may differ by 0.9.
        EXPECT_NEAR(capital["yOffset"].number() + capital["height"].number() / 2, font["lineHeight"].number() / 2,
                    font["size"].number() * 0.03);
        EXPECT_FALSE(font["kernings"].items().empty());

        const Bitmap page = Bitmap::load(_assets / "font_yolt" / font["image"].text());
        // No larger than the glyphs and their margins reach, so that the game holds no empty rows or columns.
        double right = 0;
        double bottom = 0;
        for (const auto& [id, glyph] : glyphs) {
            right = std::max(right, glyph["x"].number() + glyph["width"].number());
            bottom = std::max(bottom, glyph["y"].number() + glyph["height"].number());
        }
        EXPECT_LE(page.size().width - right, 10);
        EXPECT_LE(page.size().height - bottom, 10);
        // Two pixels in from its corner lies the left stem of the H, which must be solid white.
        EXPECT_EQ(page.at(capital["x"].integer() + 2, capital["y"].integer() + 2), (Pixel{255, 255, 255, 255}));
    }
}

/// The level of the loudest tenth of a second, in decibels below full scale.
double loudness(std::string mp3) {
    constexpr std::size_t WINDOW = 4410;
    const auto decoder = own(hip_decode_init(), hip_decode_exit);
    std::vector<short> frame(WINDOW);
    // Running sums of the squared samples, so that a window's energy is one subtraction. The
    // leading zeros act as silence before the sound, so that even one shorter than a window can be
    // measured.
    std::vector<double> energy(WINDOW + 1);
    std::size_t unread = mp3.size();
    // The bytes are handed over once; later calls pass 0 to draw out the frames still held. A call
    // can give no samples, for instance after reading just a header, so the loop ends only after
    // three such calls in a row.
    for (int idle = 0; idle < 3; unread = 0) {
        const int count = hip_decode1(decoder.get(), reinterpret_cast<unsigned char*>(mp3.data()), unread, frame.data(),
                                      frame.data());
        idle = count > 0 ? 0 : idle + 1;
        for (int i = 0; i < count; ++i) energy.push_back(energy.back() + std::pow(frame[i] / 32768.0, 2));
    }
    double most = 0;
    for (std::size_t i = WINDOW; i < energy.size(); ++i) most = std::max(most, energy[i] - energy[i - WINDOW]);
    // The sums hold squares, hence 10 and not 20: samples steady at a tenth of full scale average
    // 0.01, which is -20. Silence gives minus infinity, which fails the test's comparison.
    return 10 * std::log10(most / WINDOW);
}

TEST_F(Baking, SoundsDecodeAndAreEvenlyLoud) {
    Output output(_assets);
    bakeSounds(output);
    for (const char* name : Resource::SOUNDS)
        EXPECT_NEAR(loudness(readFile(_assets / fmt::format("sfx_yolt/{}.mp3", name))), -20, 2) << name;
}

} // namespace
} // namespace fennimar::bake
