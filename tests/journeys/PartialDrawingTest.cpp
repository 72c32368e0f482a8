#include <array>
#include <optional>

#include "platform/render/Renderer.h"
#include "tests/support/AtTableTest.h"
#include "tests/support/EmulatedSwapChain.h"
#include "tests/support/TestGraphics.h"

namespace fennimar {
namespace {

using Kind = SwapChain::Kind;

/// The ages that a driver of three buffers tells, with a buffer lost now and then and new ones after it.
constexpr std::array AGES{0, 0, 0, 3, 3, 3, 3, 2, 2, 0, 3, 3, 1, 3, 3, 2, 0, 2};

/// The game is drawn frame by frame only where it changed, and shown through each kind of surface in turn, emulated in
/// memory: every frame shown must equal the same frame drawn whole, pixel for pixel.
class PartialDrawingTest : public AtTableTest {
protected:
    ~PartialDrawingTest() override { renderer.showOn(nullptr); }

    /// Through the next kind of surface.
    void play(double seconds, const char* moment) {
        SCOPED_TRACE(moment);
        static constexpr std::array KINDS{Kind::BUFFER_AGE, Kind::KEPT_FRAME, Kind::COPY_OUT, Kind::PRESERVED};
        _chain.emplace(KINDS[_moments++ % KINDS.size()], surface);
        _chain->setSwapsWithDamage(_moments % 2 == 0);
        renderer.showOn(&*_chain);
        for (double left = seconds; left > 0 && !HasFatalFailure(); left -= frameTime) {
            nextFrame();
            _chain->tellAges({AGES[_frames++ % AGES.size()]});
            if (renderer.draw(stage(), surface, picture)) expectWholeIsTheSame();
        }
    }

    void expectWholeIsTheSame() {
        const Bitmap whole = renderer.wholeFrame(stage());
        if (_chain->kind() != Kind::COPY_OUT) {
            ASSERT_EQ(EmulatedSwapChain::pixelsApart(_chain->presented(), whole), 0) << "buffer after " << _frames;
        }
        ASSERT_EQ(EmulatedSwapChain::pixelsApart(_chain->screen(), whole), 0) << "screen after " << _frames;
    }

    Renderer& renderer = TestGraphics::shared().renderer;
    /// Within the off-screen surface, as a window smaller than the screen shows it.
    Size surface{600, 337};
    Rect picture = Rect::ofSize(surface);

private:
    std::optional<EmulatedSwapChain> _chain;
    int _frames = 0;
    int _moments = 0;
};

TEST_F(PartialDrawingTest, TheLobbyATableAndTheirPopupsDrawnInPartEqualThemDrawnWhole) {
    play(22, "the lobby and its shines");
    tap("main/header_bar/Shop_Icon");
    play(2, "the shop opens");
    tap("main/common/Cross");
    play(1.5, "the shop closes");

    server::Room& room = emptyTable();
    for (const char* name : {"Bob", "Charlotte", "Dmitri", "Eve"}) caller(name, room, 5'000);
    watch(room);
    play(3, "at the table");
    buyIn("$10 K");
    for (int turn = 0; turn < 4; ++turn) {
        waitForOwnTurn();
        play(1, "a turn");
        checkOrCall();
        play(2, "a hand goes on");
    }
    play(6, "the showdown, and the pot pushed to its winner");
    tap("main/header_bar/Shop_Icon");
    play(2, "the shop opens over the table");
    tap("main/common/Cross");
    play(1.5, "the shop closes");

    // The window grows wider, and the picture stands in its middle.
    surface = {surface.width + 40, surface.height};
    picture = picture.movedBy({20, 0});
    play(3, "after a resize");
}

} // namespace
} // namespace fennimar
