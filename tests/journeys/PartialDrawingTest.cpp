#include <cstring>

#include "platform/render/Renderer.h"
#include "tests/support/AtTableTest.h"
#include "tests/support/TestGraphics.h"

namespace fennimar {
namespace {

/// The game is drawn frame by frame only where it changed, into the renderer's own kept frame, and now and then drawn
/// whole through the same path: the two must agree pixel for pixel.
class PartialDrawingTest : public AtTableTest {
protected:
    void play(double seconds, const char* moment) {
        SCOPED_TRACE(moment);
        for (double left = seconds; left > 0; left -= frameTime) {
            nextFrame();
            drawChanges();
            if (++_frames % COMPARED_FRAME == 0) expectWholeIsTheSame();
        }
        expectWholeIsTheSame();
    }

    void drawChanges() { renderer.draw(stage(), surface, picture, Renderer::UNKNOWN_AGE); }

    void expectWholeIsTheSame() {
        drawChanges();
        Bitmap changed = renderer.keptFrame();
        stage().redrawWhole();
        drawChanges();
        Bitmap whole = renderer.keptFrame();
        const std::size_t bytes =
            static_cast<std::size_t>(whole.width()) * static_cast<std::size_t>(whole.height()) * 4;
        ASSERT_EQ(changed.size(), whole.size());
        ASSERT_EQ(std::memcmp(changed.data(), whole.data(), bytes), 0) << "after " << _frames << " frames";
    }

    static constexpr int COMPARED_FRAME = 9;
    Renderer& renderer = TestGraphics::shared().renderer;
    Size surface = stage().screenSize();
    Rect picture = Rect::ofSize(surface);

private:
    int _frames = 0;
};

TEST_F(PartialDrawingTest, TheLobbyATableAndTheirPopupsDrawnInPartEqualThemDrawnWhole) {
    stage().redrawWhole();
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
    surface = {surface.width + 200, surface.height};
    picture = picture.movedBy({100, 0});
    play(3, "after a resize");
}

} // namespace
} // namespace fennimar
