/*
 * Checks that pictures and fonts load from folders of JSON and PNG files that SetUp writes to the
 * test's home. Folders are queued first, loadQueue asks for them, and the work is done in the next
 * frame, where progress or an error comes out.
 */
#include "platform/core/Files.h"
#include "platform/display/AssetStore.h"
#include "platform/display/BitmapFont.h"
#include "tests/support/PlatformTest.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

class AssetStoreTest : public PlatformTest {
protected:
    void write(const std::string& file, std::string_view content) {
        ASSERT_TRUE(writePrivateFile(home.path() / file, content));
    }

    void SetUp() override {
        write("gfx/page.png", Bitmap(16, 16).encodePng());
        write("gfx/page.json",
              R"({"image": "page.png", "pictures": {"main/Cross": {"x": 4, "y": 0, "width": 8, "height": 6}}})");
        write("fonts/sans.png", Bitmap(16, 16).encodePng());
        write("fonts/sans.json", R"({"font": "Sans", "image": "sans.png", "size": 20, "lineHeight": 24, "base": 18,
            "glyphs": [{"id": 86, "x": 0, "y": 0, "width": 10, "height": 14, "xOffset": 1, "yOffset": 4, "xAdvance": 12}],
            "kernings": [{"first": 65, "second": 86, "amount": -2}]})");
    }
};

TEST_F(AssetStoreTest, LoadsPicturesAndFontsInStageUnits) {
    // With 2 pixels to a stage unit, the picture of 8 by 6 becomes 4 by 3, the base of 18 becomes
    // 9 and the kerning of -2 becomes -1.
    const auto assets = make<AssetStore>(home.path(), 2);
    std::vector<double> progress;
    assets->enqueue("gfx");
    assets->enqueue("fonts");
    assets->loadQueue([&](double done) { progress.push_back(done); });
    EXPECT_THAT(progress, ElementsAre());
    nextFrame();

    EXPECT_THAT(progress, ElementsAre(0.5, 1));
    EXPECT_EQ(assets->getTexture("main/Cross")->size(), (Size{4, 3}));
    const auto font = BitmapFont::named("Sans");
    EXPECT_EQ(font->baseline(), 9);
    // The second letter of a pair is asked, with the first as argument. A pair may name a letter
    // without a glyph, as A is here.
    EXPECT_EQ(font->glyph('V')->kerning('A'), -1);
    EXPECT_EQ(font->glyph('A'), nullptr);
}

TEST_F(AssetStoreTest, AnUnknownNameIsReportedAndStoodInFor) {
    EXPECT_EQ(make<AssetStore>(home.path(), 1)->getTexture("main/Tick")->page(), nullptr);
    EXPECT_NE(BitmapFont::named("Serif")->glyph('a'), nullptr);
    // The names do not come in the order asked for, as main/Tick was first.
    EXPECT_THAT(takeMissing(), ElementsAre("Serif", "main/Tick"));
}

TEST_F(AssetStoreTest, DamagedAssetsAreAnErrorAndNeverASuccess) {
    const auto assets = make<AssetStore>(home.path(), 1);
    // A missing folder fails when it is queued, a damaged page only when it is loaded.
    EXPECT_THROW(assets->enqueue("nowhere"), std::runtime_error);
    write("gfx/page.png", "junk");
    assets->enqueue("gfx");
    assets->loadQueue([](double) { FAIL(); });
    EXPECT_THROW(nextFrame(), std::runtime_error);
}

} // namespace
} // namespace fennimar
