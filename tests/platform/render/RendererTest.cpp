#include <random>

#include "platform/display/BitmapFont.h"
#include "platform/display/GlyphBatch.h"
#include "platform/display/Layout.h"
#include "platform/display/Sprite3D.h"
#include "platform/display/TexturePage.h"
#include "platform/render/GpuTexture.h"
#include "platform/render/Renderer.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/TestGraphics.h"

namespace fennimar {
namespace {

constexpr Rgb BLACK = 0x000000;
constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;
constexpr Rgb BLUE = 0x0000FF;

struct Area {
    Rect pixels;
    Rgb colour = 0;
    double alpha = 1;
};

struct Probe {
    int x = 0;
    int y = 0;
    Rgb colour = 0;
};

Ref<Texture> textureOf(int side, std::initializer_list<Area> areas) {
    Bitmap bitmap(side, side);
    for (const Area& area : areas) bitmap.fill(area.pixels, area.colour, area.alpha);
    return Texture::fromBitmap(bitmap);
}

/// A wedge with a soft rim that narrows from the left edge to a point at the right, clear at the picture's edges, as
/// the table's beam of light is.
Bitmap wedgeOf(int width, int height) {
    Bitmap pixels(width, height);
    const double middle = height / 2.0 - 0.5;
    for (int y = 2; y < height - 2; ++y) {
        const double reach = (width - 8) * (1 - std::abs(y - middle) / (middle - 1.5));
        pixels.fill({2, 1.0 * y, reach, 1}, 0xFFE0A0, 0.6);
        pixels.fill({2 + reach, 1.0 * y, 2, 1}, 0xFFE0A0, 0.15);
    }
    return pixels;
}

/// A page of one picture that comes with its outline, as one that turns does from the baked art.
std::shared_ptr<TexturePage> outlinedPage(const Bitmap& pixels) {
    const Rect picture = Rect::ofSize(pixels.size());
    auto page = std::make_shared<TexturePage>(pixels);
    const auto outline = outlineOf(picture, [&](int x, int y) { return pixels.pixel(x, y).alpha != 0; });
    if (outline) page->addOutline(picture, *outline);
    return page;
}

/// A unit is a pixel here.
class RendererTest : public PlatformTest {
protected:
    RendererTest() { stage().resize({200, 100}, {200, 100}); }

    static void expectColours(std::initializer_list<Probe> probes) {
        const Bitmap seen = capture();
        for (const auto& [x, y, colour] : probes) {
            const auto differs = [&](int shift) {
                return std::abs(static_cast<int>(seen.colourAt(x, y) >> shift & 0xFF) -
                                static_cast<int>(colour >> shift & 0xFF)) > 2;
            };
            EXPECT_FALSE(differs(0) || differs(8) || differs(16))
                << fmt::format("({}, {}) is {:06X}, not {:06X}", x, y, seen.colourAt(x, y), colour);
        }
    }

    Renderer& renderer = TestGraphics::shared().renderer;
};

TEST_F(RendererTest, TintsBlendsAndMirrorsAtTheScreensScale) {
    stage().resize({100, 50}, {200, 100});
    stage().addChild(make<Quad>(100, 10, BLUE));
    const auto layer = stage().addChild(make<Sprite>());
    layer->setAlpha(0.5);
    const auto image = layer->addChild(make<Image>(textureOf(20, {{{0, 0, 10, 20}, WHITE}})));
    image->setColour(RED);
    image->setScaleX(-1);
    image->setX(20);
    expectColours({{5, 5, BLUE}, {30, 5, 0x800080}, {30, 30, 0x800000}, {30, 41, BLACK}});

    stage().setViewOffset(-20);
    expectColours({{30, 5, 0x800000}, {30, 21, BLACK}});
}

TEST_F(RendererTest, NineSliceBordersKeepTheirSizeUntilThereIsNoRoom) {
    const auto frame = textureOf(30, {{{0, 0, 30, 30}, RED}, {{20, 0, 10, 30}, BLUE}, {{10, 10, 10, 10}, GREEN}});
    const auto image = stage().addChild(nineSlice(frame, {0, 0, 150, 80}));
    image->setSmoothing(false);
    expectColours({{9, 40, RED}, {10, 40, GREEN}, {139, 69, GREEN}, {139, 70, RED}, {140, 40, BLUE}, {150, 40, BLACK}});

    image->setScaleX(-1);
    stretchOver(*image, {0, 0, 150, 80});
    expectColours({{9, 40, BLUE}, {10, 40, GREEN}, {140, 40, RED}});

    stretchOver(*image, {0, 0, 10, 80});
    expectColours({{4, 40, BLUE}, {5, 40, RED}, {9, 40, RED}, {10, 40, BLACK}});

    image->setScaleX(1);
    image->setNineSliceGrid(Rect{0, 0, 20.4, 30});
    stretchOver(*image, {0, 0, 150, 90});
    expectColours({{60, 45, RED}, {75, 29, RED}, {75, 31, GREEN}, {141, 45, BLUE}});
}

TEST_F(RendererTest, RectangleMasksNestMoveAndTurn) {
    const auto outer = stage().addChild(make<Sprite>());
    outer->setPosition(20, 10);
    const auto sheet = outer->addChild(make<Quad>(200, 100, RED));
    const auto window = clip(*outer, {10, 10, 50, 50});
    clip(*sheet, {0, 30, 200, 100});
    expectColours({{30, 40, RED}, {79, 69, RED}, {29, 40, BLACK}, {30, 39, BLACK}, {80, 69, BLACK}, {79, 70, BLACK}});

    window->setScaleX(0);
    expectColours({{30, 40, BLACK}});

    sheet->setMask(nullptr);
    window->setScaleX(1);
    window->alignPivot();
    window->setPosition(80, 40);
    window->setRotation(radians(45));
    expectColours({{100, 18, RED}, {132, 50, RED}, {78, 28, BLACK}, {122, 72, BLACK}});
}

TEST_F(RendererTest, APictureMasksByItsAlphaAndIsNotDrawn) {
    const auto shape = textureOf(30, {{{0, 0, 10, 30}, GREEN}, {{10, 0, 10, 30}, GREEN, 0.5}});
    const auto avatar = stage().addChild(make<Sprite>());
    avatar->setX(50);
    const auto picture = avatar->addChild(make<Quad>(100, 100, RED));
    picture->setPosition(-7, -7);
    const auto mask = avatar->addChild(make<Image>(shape));
    mask->setScale(2);
    picture->setMask(mask);
    expectColours({{55, 30, RED}, {80, 30, 0x800000}, {100, 30, BLACK}, {49, 30, BLACK}, {55, 60, BLACK}});

    avatar->setMask(make<Image>(textureOf(60, {{{0, 0, 60, 20}, WHITE, 0.5}})));
    expectColours({{55, 10, 0x800000}, {80, 10, 0x400000}, {55, 30, BLACK}});
}

TEST_F(RendererTest, AColourMatrixReachesAllOfAContainer) {
    const auto options = stage().addChild(make<Sprite>());
    options->addChild(make<Quad>(20, 20, RED));
    const auto image = options->addChild(make<Image>(textureOf(40, {{{20, 0, 20, 20}, GREEN}})));
    stage().addChild(make<Quad>(Rect{40, 0, 20, 20}, RED));
    options->setFilter(ColourMatrixFilter::grey());
    expectColours({{10, 10, 0x4F4F4F}, {30, 10, 0x9B9B9B}, {50, 10, RED}});

    options->setFilter({});
    image->setFilter(ColourMatrixFilter::brightness(0.1));
    expectColours({{10, 10, RED}, {30, 10, 0x1AFF1A}, {30, 30, BLACK}});
}

TEST_F(RendererTest, AGlowSurroundsAContainerAndFollowsItsContent) {
    capture();
    const int textures = renderer.textureCount();
    const auto label = stage().addChild(make<Sprite>());
    label->setPosition(50, 30);
    label->addChild(make<Quad>(20, 20, RED));
    const auto second = label->addChild(make<Quad>(Rect{60, 20, 20, 20}, RED));
    label->setFilter(GlowFilter{.colour = GREEN, .alpha = 5, .blur = 3, .quality = 1});
    expectColours(
        {{60, 40, RED}, {49, 40, GREEN}, {60, 29, GREEN}, {90, 40, BLACK}, {120, 70, GREEN}, {120, 29, BLACK}});

    second->setVisible(false);
    expectColours({{49, 40, GREEN}, {120, 70, BLACK}});

    label->dispose();
    capture();
    capture();
    EXPECT_EQ(renderer.textureCount(), textures);
}

TEST_F(RendererTest, GlowsShareAPageAndEachSurroundsItsOwnContent) {
    const auto callsWithGlows = [&](int glowing) {
        stage().removeChildren();
        for (int index = 0; index < 9; ++index) {
            const auto label = stage().addChild(make<Sprite>());
            label->setPosition(10 + index * 20, 40 + index % 2 * 20);
            label->addChild(make<Quad>(8, 8, RED));
            if (index < glowing) label->setFilter(GlowFilter{.colour = GREEN, .alpha = 5, .blur = 1, .quality = 1});
        }
        expectColours({{14, 44, RED}, {9, 44, glowing > 0 ? GREEN : BLACK}, {22, 44, BLACK}});
        if (glowing == 9) expectColours({{154, 64, RED}, {149, 64, GREEN}, {154, 68, GREEN}, {154, 74, BLACK}});
        return renderer.statistics().drawCalls;
    };
    const int calls = callsWithGlows(1);
    EXPECT_EQ(callsWithGlows(9), calls);
}

TEST_F(RendererTest, ATurnedPictureIsSeenInTruePerspective) {
    const auto flip = stage().addChild(make<Sprite3D>());
    flip->setPosition(100, 50);
    const auto face = flip->addChild(make<Image>(textureOf(80, {{{0, 0, 40, 80}, RED}, {{40, 0, 40, 80}, BLUE}})));
    face->alignPivot();

    // The right edge comes nearer and grows, and the picture's middle stays on the axis.
    flip->setRotationY(radians(60));
    expectColours({{98, 15, RED},
                   {101, 15, BLUE},
                   {98, 85, RED},
                   {101, 85, BLUE},
                   {123, 4, BLUE},
                   {85, 13, BLACK},
                   {126, 50, BLACK}});
    flip->setRotationY(radians(180));
    expectColours({{62, 12, BLUE}, {138, 88, RED}});
    flip->setRotationY(0);
    flip->setRotationX(radians(-40));
    expectColours({{62, 25, BLACK}, {58, 82, RED}});
}

TEST_F(RendererTest, SlantingEdgesAndShrunkenPicturesAreSmooth) {
    Bitmap stripes(128, 128, false);
    for (double x = 0; x < 128; x += 4) stripes.fill({x, 0, 1, 128}, WHITE);
    stage().addChild(make<Image>(Texture::fromBitmap(stripes)))->setScale(1.0 / 8);
    const auto card = stage().addChild(make<Quad>(Rect{100, 20, 40, 40}, RED));
    card->setRotation(radians(45));
    expectColours({{8, 8, 0x404040}, {108, 30, RED}, {110, 30, 0x800000}, {112, 30, BLACK}});
}

TEST_F(RendererTest, GlyphsStandOnWholePixels) {
    const auto text = stage().addChild(make<GlyphBatch>());
    text->add(*BitmapFont::named(BitmapFont::MINI)->glyph('L'), 0, 0, 4, RED);
    text->addRectangle({0, 22, 12, 1}, BLUE);
    text->setPosition(10.4, 9.6);
    expectColours({{10, 10, RED}, {13, 10, RED}, {14, 10, BLACK}, {21, 29, RED}, {21, 32, BLUE}, {22, 32, BLACK}});
}

TEST_F(RendererTest, AThousandImagesOfOneAtlasAreOneDrawCall) {
    const auto atlas = textureOf(16, {{{0, 0, 16, 16}, RED}});
    for (int index = 0; index < 1000; ++index) {
        stage().addChild(make<Image>(atlas->part({1.0 * (index % 8), 0, 8, 8})))->setX(index % 190);
        if (index % 10 == 0) stage().addChild(make<Quad>(Rect{1.0 * (index % 190), 0, 4, 4}, BLUE));
    }
    renderer.draw(stage());
    EXPECT_EQ(renderer.statistics().quads, 1100);
    EXPECT_EQ(renderer.statistics().drawCalls, 1);
    EXPECT_FALSE(stage().prepareToDraw());
}

TEST_F(RendererTest, SeatsThatDoNotOverlapAreDrawnLayerByLayer) {
    const auto frames = textureOf(16, {{{0, 0, 16, 16}, WHITE, 0.5}});
    for (int seat = 0; seat < 9; ++seat) {
        const auto box = stage().addChild(make<Sprite>());
        box->setPosition(seat * 22, seat % 2 * 40);
        box->addChild(make<Image>(textureOf(8, {{{0, 0, 8, 8}, BLUE}})))->setPosition(4, 4);
        box->addChild(make<Image>(frames->part({0, 0, 16, 16})));
        box->addChild(make<Quad>(Rect{0, 12, 16, 4}, GREEN));
    }
    expectColours({{6, 6, 0x8080FF}, {28, 46, 0x8080FF}, {2, 14, GREEN}});
    // A call for each seat's own picture, and one for all the frames and names.
    EXPECT_EQ(renderer.statistics().drawCalls, 10);
}

// As avatars and flags are: each seat's picture has a page and a mask of its own, and is drawn once onto a shared page.
TEST_F(RendererTest, MaskedPicturesOfTheirOwnAddNoCallForEachSeatThatShowsOne) {
    const auto frames = textureOf(16, {{{0, 0, 16, 16}, WHITE, 0.5}});
    const auto leftHalf = textureOf(8, {{{0, 0, 4, 8}, WHITE}});
    const auto callsWithPictures = [&](int shown) {
        stage().removeChildren();
        for (int seat = 0; seat < 9; ++seat) {
            const auto box = stage().addChild(make<Sprite>());
            box->setPosition(seat * 22, seat % 2 * 40);
            box->addChild(make<Image>(frames->part({0, 0, 16, 16})));
            if (seat < shown) {
                const auto picture = box->addChild(make<Image>(textureOf(8, {{{0, 0, 8, 8}, BLUE}})));
                picture->setPosition(4, 4);
                picture->setMask(box->addChild(make<Image>(leftHalf)));
                picture->mask()->setPosition(4, 4);
                picture->setDrawnOnce(true);
            }
            box->addChild(make<Quad>(Rect{0, 12, 16, 4}, GREEN));
        }
        expectColours({{5, 6, shown > 0 ? BLUE : 0x808080}, {10, 6, 0x808080}, {2, 14, GREEN}});
        if (shown == 9) expectColours({{159, 46, BLUE}, {164, 46, 0x808080}});
        return renderer.statistics().drawCalls;
    };
    const int calls = callsWithPictures(1);
    EXPECT_EQ(callsWithPictures(9), calls);
    EXPECT_LE(calls, 3);
}

TEST_F(RendererTest, APictureDrawnOnceThatShowsNothingYetAddsNoCallAndShowsOnceItArrives) {
    const auto shape = textureOf(8, {{{0, 0, 8, 8}, WHITE}});
    const auto box = stage().addChild(make<Sprite>());
    box->setPosition(20, 20);
    const auto picture = box->addChild(make<Image>(textureOf(8, {{{0, 0, 8, 8}, BLUE}})));
    picture->setMask(box->addChild(make<Image>(shape)));
    picture->setVisible(false);
    box->setDrawnOnce(true);
    const auto seen = [&] {
        expectColours({{24, 24, picture->isVisible() ? BLUE : BLACK}});
        return renderer.statistics().drawCalls;
    };
    EXPECT_EQ(seen(), 0);
    picture->setVisible(true);
    EXPECT_EQ(seen(), 1);
}

TEST_F(RendererTest, APageOfAlphaAloneShowsItsShapesInTheirTint) {
    Bitmap glyphs(16, 16);
    glyphs.fill({0, 0, 8, 16}, WHITE);
    glyphs.fill({8, 0, 8, 16}, WHITE, 0.5);
    const auto page = std::make_shared<TexturePage>(glyphs, MipMaps::OFF, Channels::ALPHA);
    const auto text = stage().addChild(make<Image>(make<Texture>(page, Rect{0, 0, 16, 16}, 1)));
    text->setColour(RED);
    text->setPosition(10, 10);
    expectColours({{12, 12, RED}, {20, 12, 0x800000}, {30, 12, BLACK}});
}

TEST_F(RendererTest, APageOfAlphaWithMipMapsShowsItsMeanWhenShrunk) {
    Bitmap stripes(64, 64);
    for (double x = 0; x < 64; x += 4) stripes.fill({x, 0, 1, 64}, WHITE);
    const auto page = std::make_shared<TexturePage>(stripes, MipMaps::ON, Channels::ALPHA);
    const auto text = stage().addChild(make<Image>(make<Texture>(page, Rect{0, 0, 64, 64}, 1)));
    text->setColour(RED);
    text->setScale(1.0 / 4);
    expectColours({{4, 4, 0x400000}, {12, 12, 0x400000}});
}

TEST(MipMaps, EachPixelIsTheMeanOfFourAndAnOddLastColumnOrRowIsLeftOut) {
    struct Case {
        std::vector<std::uint8_t> pixels;
        Size size;
        int channels;
        std::vector<std::uint8_t> half;
    };
    const Case cases[] = {
        {{0, 4, 8, 12}, {2, 2}, 1, {6}},
        {{0, 8, 90, 4, 12, 90, 200, 200, 200}, {3, 3}, 1, {6}},
        {{10, 20, 90}, {3, 1}, 1, {15}},
        {{10, 20, 90}, {1, 3}, 1, {15}},
        {{7}, {1, 1}, 1, {7}},
        {{0, 255, 1, 0, 4, 255, 1, 0, 8, 255, 2, 0, 12, 255, 2, 1}, {2, 2}, 4, {6, 255, 2, 0}},
    };
    for (const auto& [pixels, size, channels, half] : cases)
        EXPECT_EQ(GpuTexture::halved(pixels, size, channels), half) << size.width << " x " << size.height;
}

TEST_F(RendererTest, MergingBatchesNeverChangesWhatIsOnTop) {
    const std::array colours{RED, GREEN, BLUE, WHITE};
    std::vector<Ref<Texture>> pages;
    for (const Rgb colour : colours) pages.push_back(textureOf(12, {{{0, 0, 12, 12}, colour}}));
    Bitmap expected(200, 100, false);
    std::minstd_rand random(1);
    for (int index = 0; index < 600; ++index) {
        const auto page = random() % pages.size();
        const auto image = stage().addChild(make<Image>(pages[page]));
        image->setPosition(static_cast<double>(random() % 190), static_cast<double>(random() % 90));
        expected.fill(image->bounds(), colours[page]);
    }
    EXPECT_TRUE(capture().encodePng() == expected.encodePng());
    EXPECT_LT(renderer.statistics().drawCalls, 100);
}

// Each frame is drawn only where it changed, onto what the surface kept of the last, and must equal the whole.
TEST_F(RendererTest, AFrameDrawnWhereItChangedEqualsItDrawnWhole) {
    const std::array colours{RED, GREEN, BLUE, WHITE};
    std::vector<Ref<Texture>> pictures;
    for (const Rgb colour : colours)
        pictures.push_back(textureOf(12, {{{0, 0, 12, 6}, colour}, {{0, 6, 12, 6}, colour, 0.5}}));
    const auto layer = stage().addChild(make<Sprite>());
    const auto cover = stage().addChild(make<Quad>(Rect{120, 10, 70, 70}, 0x102030));
    std::vector<Ref<DisplayObject>> objects;
    std::minstd_rand random(7);
    const auto coin = [&](int sides) { return static_cast<int>(random() % static_cast<unsigned>(sides)); };
    const auto somewhere = [&] { return Point{coin(2000) / 10.0 - 10, coin(1000) / 10.0 - 5}; };
    for (int index = 0; index < 60; ++index) {
        const Ref<DisplayObject> object = index % 3 == 0 ? Ref<DisplayObject>(make<Quad>(15, 9, colours[index % 4]))
                                                         : Ref<DisplayObject>(make<Image>(pictures[index % 4]));
        object->setPosition(somewhere());
        objects.push_back(layer->addChild(object));
    }
    renderer.draw(stage());
    for (int frame = 0; frame < 150; ++frame) {
        for (int change = coin(4); change >= 0; --change) {
            DisplayObject& object = *objects[static_cast<std::size_t>(coin(60))];
            switch (coin(10)) {
                case 0: object.setPosition(somewhere()); break;
                case 1: object.setX(object.x() + coin(5) / 10.0); break;
                case 2: object.setAlpha(coin(3) / 2.0); break;
                case 3: object.setVisible(!object.isVisible()); break;
                case 4: layer->setChildIndex(object, coin(60)); break;
                case 5: object.setRotation(radians(coin(90))); break;
                case 6: object.setScale(0.5 + coin(4) / 2.0); break;
                case 7: object.setMask(coin(2) ? make<Quad>(Rect{0, 0, 8, 5}).get() : nullptr); break;
                case 8: object.setFilter(coin(2) ? Filter{ColourMatrixFilter::grey()} : Filter{}); break;
                default: cover->setVisible(!cover->isVisible());
            }
        }
        if (frame == 60) stage().setViewOffset(3);
        renderer.draw(stage());
        const Bitmap kept = renderer.keptFrame();
        stage().redrawWhole();
        renderer.draw(stage());
        ASSERT_TRUE(kept.encodePng() == renderer.keptFrame().encodePng()) << "frame " << frame;
    }
}

/// Counts how often it is painted.
class CountedQuad : public Quad {
public:
    using Quad::Quad;
    void paint(Painter& painter) override {
        ++paints;
        Quad::paint(painter);
    }
    int paints = 0;
};

// What paints as it did, from where it did, is copied from the last frame; what moves with its parent, or is seen
// through a mask that moves with its own, is painted again.
TEST_F(RendererTest, WhatPaintsAsBeforeIsCopiedFromTheLastFrameAndFollowsWhatMoves) {
    const auto group = stage().addChild(make<Sprite>());
    const auto still = group->addChild(make<CountedQuad>(Rect{10, 10, 20, 20}, RED));
    const auto changing = group->addChild(make<Quad>(Rect{40, 10, 20, 20}, GREEN));
    const auto frame = stage().addChild(make<Sprite>());
    const auto window = frame->addChild(make<Quad>(Rect{100, 20, 30, 30}));
    const auto seen = stage().addChild(make<Quad>(Rect{90, 10, 60, 60}, BLUE));
    seen->setMask(window.get());
    renderer.draw(stage());
    const auto expectSameAsWhole = [&](const char* step) {
        SCOPED_TRACE(step);
        const Bitmap kept = renderer.keptFrame();
        stage().redrawWhole();
        renderer.draw(stage());
        EXPECT_TRUE(kept.encodePng() == renderer.keptFrame().encodePng());
    };

    const int paints = still->paints;
    changing->setColour(WHITE);
    EXPECT_TRUE(renderer.draw(stage()));
    EXPECT_EQ(still->paints, paints);
    expectSameAsWhole("a sibling changed");

    group->setX(7);
    renderer.draw(stage());
    expectSameAsWhole("the group moved");
    frame->setY(25);
    renderer.draw(stage());
    expectSameAsWhole("the mask's own parent moved");
    group->setFilter(ColourMatrixFilter::grey());
    renderer.draw(stage());
    expectSameAsWhole("the group was recoloured");
    group->setChildIndex(*changing, 0);
    changing->setX(-15);
    renderer.draw(stage());
    expectSameAsWhole("the two changed places");
}

// A seat whose avatar is drawn once, through a mask beside it, is copied whole from frame to frame while another seat's
// avatar changes and takes places on the page that they share, and while a light that flickers over it has it drawn
// again; the still one keeps its own place.
TEST_F(RendererTest, WhatIsCopiedFromTheLastFrameKeepsItsPicturesDrawnOnceAndItsMasks) {
    const auto round = textureOf(8, {{{2, 0, 4, 8}, WHITE}, {{0, 2, 8, 4}, WHITE}});
    const auto seatAt = [&](double x, Rgb colour) {
        const auto seat = stage().addChild(make<Sprite>());
        seat->setX(x);
        const auto avatar = seat->addChild(make<Image>(textureOf(8, {{{0, 0, 8, 8}, colour}})));
        avatar->setPosition(10, 10);
        avatar->setScale(4);
        avatar->setMask(seat->addChild(make<Image>(round)));
        avatar->mask()->setPosition(10, 10);
        avatar->mask()->setScale(4);
        avatar->setDrawnOnce(true);
        return std::pair{seat->addChild(make<CountedQuad>(Rect{10, 50, 32, 6}, GREEN)), avatar};
    };
    const auto [stillName, stillAvatar] = seatAt(0, RED);
    const auto changing = seatAt(100, BLUE).second;
    const auto light = stage().addChild(make<Quad>(Rect{20, 20, 12, 12}, WHITE));
    renderer.draw(stage());
    const int paints = stillName->paints;
    for (const Rgb colour : {GREEN, WHITE, BLUE, GREEN, WHITE, BLUE}) {
        SCOPED_TRACE(fmt::format("{:06X}", colour));
        changing->setTexture(textureOf(8, {{{0, 0, 8, 8}, colour}}));
        light->setAlpha(light->alpha() == 0.25 ? 0.5 : 0.25);
        EXPECT_TRUE(renderer.draw(stage()));
        EXPECT_EQ(renderer.keptFrame().colourAt(126, 26), colour);
    }
    EXPECT_EQ(stillName->paints, paints);
    const auto expectAsWhole = [&] {
        const Bitmap kept = renderer.keptFrame();
        stage().redrawWhole();
        renderer.draw(stage());
        EXPECT_TRUE(kept.encodePng() == renderer.keptFrame().encodePng());
    };
    expectAsWhole();
    stillAvatar->mask()->setX(14);
    renderer.draw(stage());
    EXPECT_EQ(renderer.keptFrame().colourAt(12, 26), BLACK);
    EXPECT_EQ(renderer.keptFrame().colourAt(40, 26), RED);
    expectAsWhole();
}

// A long bar across and another down damage two areas that cross; what lies where they cross is drawn once.
TEST_F(RendererTest, ChangedAreasThatCrossAreDrawnOnce) {
    const auto across = stage().addChild(make<Quad>(Rect{0, 48, 200, 3}, GREEN));
    const auto down = stage().addChild(make<Quad>(Rect{98, 0, 3, 100}, BLUE));
    stage().addChild(make<Quad>(Rect{90, 40, 20, 20}, RED))->setAlpha(0.5);
    renderer.draw(stage());
    across->setY(across->y() + 1);
    down->setX(down->x() + 1);
    EXPECT_TRUE(renderer.draw(stage()));
    const std::vector<Rect>& areas = renderer.changedAreas();
    for (auto area = areas.begin(); area != areas.end(); ++area)
        EXPECT_TRUE(std::none_of(area + 1, areas.end(), [&](const Rect& other) { return other.intersects(*area); }));
    const Bitmap kept = renderer.keptFrame();
    stage().redrawWhole();
    renderer.draw(stage());
    EXPECT_TRUE(kept.encodePng() == renderer.keptFrame().encodePng());
}

TEST_F(RendererTest, AChangeOfLessThanAPixelDrawsNothing) {
    const auto bar = stage().addChild(make<Quad>(Rect{10.2, 10, 100, 4}, GREEN));
    EXPECT_TRUE(renderer.draw(stage()));
    bar->setWidth(99.9);
    bar->setX(10.1);
    EXPECT_FALSE(renderer.draw(stage()));
    bar->setWidth(98.5);
    EXPECT_TRUE(renderer.draw(stage()));
    EXPECT_THAT(renderer.changedAreas(), testing::ElementsAre(Rect{10, 10, 100, 4}));
}

// The last frames of the beam's turn move its far end by hundredths of a pixel: too little to see, and drawn as before.
TEST_F(RendererTest, ATurnOfLessThanAQuarterOfAPixelDrawsNothing) {
    const auto beam =
        stage().addChild(make<Image>(make<Texture>(outlinedPage(wedgeOf(64, 48)), Rect{0, 0, 64, 48}, 1)));
    beam->setPivot(64, 24);
    beam->setPosition(100, 50);
    beam->setRotation(radians(30));
    EXPECT_TRUE(renderer.draw(stage()));
    // Its far end, 64 pixels out, moves by about a hundredth of a pixel, then by a whole one.
    beam->setRotation(radians(30.01));
    EXPECT_FALSE(renderer.draw(stage()));
    beam->setRotation(radians(31));
    EXPECT_TRUE(renderer.draw(stage()));
}

// Drawing what lies within a changed area cut off at its edges changes none of its pixels, and lets it share a call
// with what reaches beyond them, as the table's backdrop does.
TEST_F(RendererTest, WhatLiesWithinAChangedAreaSharesCallsWithWhatCrossesIt) {
    stage().addChild(make<Quad>(Rect{0, 45, 200, 10}, GREEN));
    const auto dot = stage().addChild(make<Quad>(Rect{95, 40, 10, 20}, RED));
    renderer.draw(stage());
    dot->setAlpha(0.5);
    ASSERT_TRUE(renderer.draw(stage()));
    EXPECT_THAT(renderer.changedAreas(), testing::ElementsAre(Rect{95, 40, 10, 20}));
    EXPECT_EQ(renderer.statistics().drawCalls, 1);
    // Half the dot's red over black, and over the bar's green.
    expectColours({{100, 42, 0x800000}, {100, 50, 0x808000}, {90, 50, GREEN}});
    const Bitmap kept = renderer.keptFrame();
    stage().redrawWhole();
    renderer.draw(stage());
    EXPECT_TRUE(kept.encodePng() == renderer.keptFrame().encodePng());
}

// Turned, a quad fades out across its last pixel, so that its edges are smooth; a picture that shows nothing along
// them needs none of that, as the table's beam of light, but a neighbour on its page that smoothing reaches does.
TEST_F(RendererTest, ATurnedPictureClearAtItsEdgesIsOneQuad) {
    Bitmap pixels(64, 32);
    pixels.fill({4, 4, 24, 24}, RED);
    pixels.fill({33, 0, 31, 32}, GREEN);
    const auto page = std::make_shared<TexturePage>(std::move(pixels));
    struct Case {
        Rect part;
        int quads;
    };
    for (const auto& [part, quads] : {Case{{0, 0, 32, 32}, 1}, Case{{4, 4, 24, 24}, 5}, Case{{0, 0, 33, 32}, 5}}) {
        const auto texture = make<Texture>(page, part, 1);
        EXPECT_EQ(texture->isClearAtItsEdges(), quads == 1);
        const auto picture = stage().addChild(make<Image>(texture));
        picture->alignPivot();
        picture->setPosition(100, 50);
        picture->setRotation(radians(30));
        // Drawn whole, since a partial frame draws what crosses the edges of each of its areas once for each.
        stage().redrawWhole();
        renderer.draw(stage());
        EXPECT_EQ(renderer.statistics().quads, quads)
            << fmt::format("{} {} {} {}", part.x, part.y, part.width, part.height);
        if (quads == 1) expectColours({{100, 50, RED}, {100, 30, BLACK}, {82, 50, BLACK}, {117, 62, BLACK}});
        picture->removeFromParent();
    }
    // Once its pixels are in the driver, a page cannot tell.
    EXPECT_FALSE(make<Texture>(page, Rect{0, 0, 32, 32}, 1)->isClearAtItsEdges());
}

// As the table's beam of light, whose picture is mostly transparent, and which turns in nearly every frame.
TEST_F(RendererTest, ATurnedPictureDamagesLittleMoreThanWhatShowsOfIt) {
    const auto strip = stage().addChild(make<Image>(textureOf(64, {{{0, 0, 8, 64}, RED}})));
    strip->setPivot(32, 32);
    strip->setPosition(100, 50);
    strip->setRotation(radians(30));
    renderer.draw(stage());
    strip->setRotation(radians(31));
    EXPECT_TRUE(renderer.draw(stage()));
    double damaged = 0;
    for (const Rect& area : renderer.changedAreas()) damaged += area.width * area.height;
    // The whole picture, turned, would damage 8,100 pixels.
    EXPECT_LT(damaged, 64 * 64);
}

// A long beam across a large window, turned by a degree as in a frame of its turn: where it was and where it is damage
// the same rows, which a row apart do not merge, rather than rows a little apart that overlap from one end to the
// other, which merged into the box around both.
TEST_F(RendererTest, ALongBeamThatTurnsALittleDamagesLittleMoreThanWhereItWasAndIs) {
    stage().resize({1366, 768}, {1366, 768});
    stage().addChild(make<Quad>(Rect{0, 0, 1366, 768}, 0x204080));
    const auto beam =
        stage().addChild(make<Image>(make<Texture>(outlinedPage(wedgeOf(240, 112)), Rect{0, 0, 240, 112}, 1)));
    beam->setPivot(240, 56);
    beam->setPosition(680, 400);
    beam->setScale(1.6);
    for (const double angle : {40.0, 140.0, 215.0, 323.0}) {
        SCOPED_TRACE(angle);
        beam->setRotation(radians(angle));
        renderer.draw(stage());
        const Rect before = beam->bounds();
        beam->setRotation(radians(angle + 1));
        ASSERT_TRUE(renderer.draw(stage()));
        double damaged = 0;
        for (const Rect& area : renderer.changedAreas()) damaged += area.width * area.height;
        const Rect around = before.united(beam->bounds());
        EXPECT_LT(damaged, 0.6 * around.width * around.height);
        const Bitmap kept = renderer.keptFrame();
        stage().redrawWhole();
        renderer.draw(stage());
        EXPECT_TRUE(kept.encodePng() == renderer.keptFrame().encodePng());
    }
}

// Eight columns far apart change under five bars that cross them all: drawn area by area, each bar would take a call
// for each column, forty in all. Fewer and larger areas draw the same.
TEST_F(RendererTest, AFrameOfManyScatteredChangesTakesNoMoreThanThirtyCalls) {
    stage().resize({800, 450}, {800, 450});
    std::vector<Ref<Quad>> columns;
    for (int column = 0; column < 8; ++column)
        columns.push_back(stage().addChild(make<Quad>(Rect{40.0 + 100 * column, 20, 10, 410}, RED)));
    // Each over the last, of two pictures by turns, so that no two share a call.
    const std::array<Ref<Texture>, 2> pictures{textureOf(16, {{{0, 0, 16, 16}, GREEN}}),
                                               textureOf(16, {{{0, 0, 16, 16}, BLUE}})};
    for (int bar = 0; bar < 5; ++bar) {
        const auto image = stage().addChild(make<Image>(pictures[bar % 2]));
        image->setPosition(0, 30.0 + 75 * bar);
        image->setSize(800, 100);
        image->setAlpha(0.5);
    }
    renderer.draw(stage());
    for (const auto& column : columns) column->setAlpha(0.5);
    ASSERT_TRUE(renderer.draw(stage()));
    EXPECT_LE(renderer.statistics().drawCalls, 30);
    EXPECT_GT(renderer.changedAreas().size(), 1u);
    const Bitmap kept = renderer.keptFrame();
    stage().redrawWhole();
    renderer.draw(stage());
    EXPECT_TRUE(kept.encodePng() == renderer.keptFrame().encodePng());
}

// The beam again, whose picture the game's pages give an outline: drawn over that alone, it looks as it did.
TEST_F(RendererTest, ATurnedPictureDrawnOverItsOutlineAloneLooksTheSame) {
    const Bitmap pixels = wedgeOf(64, 48);
    stage().addChild(make<Quad>(Rect{0, 0, 200, 100}, 0x204080));
    const auto drawn = [&](bool hasOutline) {
        const auto page = hasOutline ? outlinedPage(pixels) : std::make_shared<TexturePage>(pixels);
        const auto beam = stage().addChild(make<Image>(make<Texture>(page, Rect{0, 0, 64, 48}, 1)));
        beam->setPivot(0, 24);
        beam->setPosition(100, 50);
        beam->setScale(1.4);
        beam->setRotation(radians(200));
        renderer.draw(stage());
        const int quads = renderer.statistics().quads;
        Bitmap seen = capture();
        beam->removeFromParent();
        return std::pair(std::move(seen), quads);
    };
    const auto [whole, wholeQuads] = drawn(false);
    const auto [trimmed, trimmedQuads] = drawn(true);
    EXPECT_GT(trimmedQuads, wholeQuads);
    int mostApart = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            for (const int shift : {0, 8, 16}) {
                const auto channel = [&](const Bitmap& bitmap) {
                    return static_cast<int>(bitmap.colourAt(x, y) >> shift & 0xFF);
                };
                mostApart = std::max(mostApart, std::abs(channel(whole) - channel(trimmed)));
            }
        }
    }
    EXPECT_LE(mostApart, 1);
}

// Shown at under half its size, a picture is read through mipmaps, which reach beyond its outline: it is drawn whole
// then, and what it damages must hold all that, or a partial frame keeps what the beam left behind.
TEST_F(RendererTest, ATurnedOutlinedPictureShownSmallDrawsEachFrameAsAWholeOne) {
    stage().addChild(make<Quad>(Rect{0, 0, 200, 100}, 0x204080));
    const auto beam =
        stage().addChild(make<Image>(make<Texture>(outlinedPage(wedgeOf(256, 192)), Rect{0, 0, 256, 192}, 1)));
    beam->setPivot(0, 96);
    beam->setPosition(100, 50);
    for (const double scale : {0.3, 0.2, 0.12}) {
        beam->setScale(scale);
        int differing = 0;
        for (int frame = 0; frame < 40; ++frame) {
            beam->setRotation(radians(9.0 * frame));
            renderer.draw(stage());
            const Bitmap partial = renderer.keptFrame();
            stage().redrawWhole();
            renderer.draw(stage());
            if (partial.encodePng() != renderer.keptFrame().encodePng()) ++differing;
        }
        EXPECT_EQ(differing, 0) << scale;
    }
}

// As a turn's timer, whose fill a mask uncovers from the right a little in each frame.
TEST_F(RendererTest, AMaskThatShrinksDamagesOnlyWhatItUncovers) {
    stage().addChild(make<Quad>(Rect{0, 0, 200, 100}, BLUE));
    const auto bar = stage().addChild(make<Sprite>());
    bar->setPosition(20, 40);
    bar->addChild(make<Image>(textureOf(16, {{{0, 0, 16, 16}, RED}, {{0, 8, 16, 8}, GREEN, 0.5}})))->setSize(160, 20);
    const auto mask = clip(*bar, Rect{0, 0, 160, 20});
    stage().addChild(make<Quad>(Rect{60, 45, 30, 10}, WHITE))->setAlpha(0.5);
    renderer.draw(stage());
    for (const double scale : {0.9, 0.875, 0.5, 0.75}) {
        SCOPED_TRACE(scale);
        const double before = 160 * mask->scaleX();
        mask->setScaleX(scale);
        EXPECT_TRUE(renderer.draw(stage()));
        const double left = std::floor(20 + std::min(before, 160 * scale));
        const double right = std::ceil(20 + std::max(before, 160 * scale));
        EXPECT_THAT(renderer.changedAreas(), testing::ElementsAre(Rect{left, 40, right - left, 20}));
        const Bitmap kept = renderer.keptFrame();
        stage().redrawWhole();
        renderer.draw(stage());
        EXPECT_TRUE(kept.encodePng() == renderer.keptFrame().encodePng());
    }
}

TEST_F(RendererTest, WhatAnOpaquePictureCoversIsNotDrawn) {
    const auto under = stage().addChild(make<Image>(textureOf(16, {{{0, 0, 16, 16}, RED, 0.5}})));
    under->setPosition(30, 30);
    const auto cover = stage().addChild(make<Quad>(Rect{20, 20, 100, 70}, BLUE));
    capture();
    EXPECT_EQ(renderer.statistics().quads, 1);
    cover->setX(40);
    capture();
    EXPECT_EQ(renderer.statistics().quads, 2);
}

} // namespace
} // namespace fennimar
