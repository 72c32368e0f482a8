#include <random>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"
#include "tests/support/EmulatedSwapChain.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/TestGraphics.h"

namespace fennimar {
namespace {

using Kind = SwapChain::Kind;

constexpr Size SMALL{200, 100};
/// The picture keeps the screen's shape in the middle of a wider surface.
constexpr Size LARGE{240, 100};
constexpr Rect LARGE_PICTURE{20, 0, 200, 100};

/// Frames in which a few of sixty pictures, some half clear, move, turn, fade, change places or hide, drawn through a
/// swap chain emulated in memory: every presented buffer, and all that the screen shows, must equal the frame drawn
/// whole.
class PresenterTest : public PlatformTest {
protected:
    PresenterTest() {
        stage().resize(SMALL, SMALL);
        Bitmap pixels(12, 12);
        pixels.fill({0, 0, 12, 6}, 0xFF8000);
        pixels.fill({0, 6, 12, 6}, 0x2080FF, 0.5);
        const auto picture = Texture::fromBitmap(pixels);
        const auto layer = stage().addChild(make<Sprite>());
        for (int index = 0; index < 60; ++index) {
            const Ref<DisplayObject> object = index % 3 == 0
                                                  ? Ref<DisplayObject>(make<Quad>(15, 9, 0x10FF40 * (index % 5)))
                                                  : Ref<DisplayObject>(make<Image>(picture));
            object->setPosition(somewhere());
            _objects.push_back(layer->addChild(object));
        }
        _layer = layer.get();
    }

    void TearDown() override {
        renderer.showOn(nullptr);
        PlatformTest::TearDown();
    }

    void change() {
        for (int change = coin(4); change >= 0; --change) {
            DisplayObject& object = *_objects[static_cast<std::size_t>(coin(60))];
            switch (coin(6)) {
                case 0: object.setPosition(somewhere()); break;
                case 1: object.setX(object.x() + coin(5) / 2.0); break;
                case 2: object.setAlpha(coin(3) / 2.0); break;
                case 3: object.setVisible(!object.isVisible()); break;
                case 4: _layer->setChildIndex(object, coin(60)); break;
                default: object.setRotation(radians(coin(90)));
            }
        }
    }

    /// Draws `frames` frames, each checked against the whole.
    void play(EmulatedSwapChain& chain, int frames, Size surface, const Rect& picture) {
        for (int frame = 0; frame < frames; ++frame, ++_frame) {
            change();
            renderer.draw(stage(), surface, picture);
            const Bitmap whole = renderer.wholeFrame(stage());
            if (chain.kind() != Kind::COPY_OUT) {
                ASSERT_EQ(EmulatedSwapChain::pixelsApart(chain.presented(), whole), 0) << "buffer of frame " << _frame;
            }
            ASSERT_EQ(EmulatedSwapChain::pixelsApart(chain.screen(), whole), 0) << "screen of frame " << _frame;
        }
    }

    Renderer& renderer = TestGraphics::shared().renderer;

private:
    int coin(int sides) { return static_cast<int>(_random() % static_cast<unsigned>(sides)); }
    Point somewhere() { return Point{coin(2000) / 10.0 - 10, coin(1000) / 10.0 - 5}; }

    std::minstd_rand _random{11};
    std::vector<Ref<DisplayObject>> _objects;
    Sprite* _layer = nullptr;
    int _frame = 0;
};

struct Case {
    const char* name;
    Kind kind;
    std::vector<int> ages;
    /// After the resize, as a driver tells them for new buffers.
    std::vector<int> agesAfterResize;
    bool swapsWithDamage = false;
};

TEST_F(PresenterTest, EveryBufferShownEqualsTheWholeFrameThroughAnyAgesAndResizes) {
    const std::vector<Case> cases{
        {"two buffers", Kind::BUFFER_AGE, {0, 0, 2}, {0, 0, 2}},
        {"three buffers, with damage", Kind::BUFFER_AGE, {0, 0, 0, 3}, {0, 0, 0, 3}, true},
        {"a buffer added to two", Kind::BUFFER_AGE, {0, 0, 2, 2, 0, 3, 3, 3, 3}, {0, 0, 2}},
        {"a buffer lost of three", Kind::BUFFER_AGE, {0, 0, 0, 3, 3, 3, 2, 2}, {0, 2, 1, 0, 2}},
        {"ages that alternate", Kind::BUFFER_AGE, {1, 2, 1, 0, 3, 2, 1, 3, 0, 1, 2, 3, 4, 1}, {1, 0, 1, 0, 2, 1}},
        {"one buffer", Kind::BUFFER_AGE, {1}, {1}},
        {"no age told", Kind::BUFFER_AGE, {0}, {0}},
        {"older than any kept", Kind::BUFFER_AGE, {0, 0, 0, 0, 0, 5, 6}, {9}},
        {"preserved", Kind::PRESERVED, {}, {}},
        {"preserved, with damage", Kind::PRESERVED, {}, {}, true},
        {"kept frame", Kind::KEPT_FRAME, {}, {}},
        {"kept frame, with damage", Kind::KEPT_FRAME, {}, {}, true},
        {"copied out", Kind::COPY_OUT, {}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EmulatedSwapChain chain(each.kind, SMALL);
        chain.tellAges(each.ages);
        chain.setSwapsWithDamage(each.swapsWithDamage);
        renderer.showOn(&chain);
        play(chain, 14, SMALL, Rect::ofSize(SMALL));
        chain.resize(LARGE);
        chain.tellAges(each.agesAfterResize);
        play(chain, 10, LARGE, LARGE_PICTURE);
        if (testing::Test::HasFatalFailure()) return;
    }
}

// Whatever the last surface held, the first frame on a new one is drawn whole; the copy-out's surface is swapped only
// to take a size other than the one it was made with.
TEST_F(PresenterTest, ANewSurfaceOrANewSizeIsDrawnWhole) {
    EmulatedSwapChain preserved(Kind::PRESERVED, SMALL);
    renderer.showOn(&preserved);
    play(preserved, 3, SMALL, Rect::ofSize(SMALL));
    EmulatedSwapChain ageOne(Kind::BUFFER_AGE, SMALL);
    ageOne.tellAges({1});
    renderer.showOn(&ageOne);
    play(ageOne, 3, SMALL, Rect::ofSize(SMALL));

    EmulatedSwapChain copied(Kind::COPY_OUT, SMALL);
    renderer.showOn(&copied);
    play(copied, 5, SMALL, Rect::ofSize(SMALL));
    EXPECT_EQ(copied.swaps(), 0);
    copied.resize(LARGE);
    play(copied, 5, LARGE, LARGE_PICTURE);
    EXPECT_EQ(copied.swaps(), 1);
}

} // namespace
} // namespace fennimar
