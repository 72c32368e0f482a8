#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Renderer.h"
#include "platform/runtime/system/Window.h"
#include "platform/runtime/system/WindowEvents.h"
#include "tests/server/support/ScriptedPlayer.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Recording.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/pilot/Pilot.h"

namespace fennimar {

/// The whole game on an off-screen phone of 1920 × 1080 pixels, with the real graphics context, against the real
/// server in this process. Time passes only when the bench lets it, and a frame is drawn only when it asks.
class Rig {
public:
    static constexpr PixelSize SCREEN{1920, 1080};
    static constexpr double FRAME = 1.0 / 60;

    Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    ~Rig();

    Renderer& renderer() { return _graphics->renderer; }
    /// Draws the stage as it is and waits for the driver, as a shown frame must.
    void draw();
    /// Lets the time pass in one frame, and tells whether the frame had anything to draw. It does not draw it.
    bool step(double seconds = FRAME);
    /// Steps, and draws each frame that needs it.
    void play(double seconds);

    /// Starts the game as a new guest and waits for the lobby, the first time; later calls do nothing.
    void enterLobby();
    /// A table in London without house players, filled with as many callers.
    server::Room& fullTable(const std::string& name, int seats = 9);
    /// One of the tables that the server opens with house players at it.
    const server::Room& publicTable(const std::string& name);
    /// Joins as a spectator, and waits until the table is in step.
    void watch(const server::Room& room);
    /// The hands begun at that table since the last call.
    int handsBegun(const server::Room& room);

    Pilot& pilot() { return _pilot; }

private:
    struct Graphics {
        Window window{SCREEN, Window::Visibility::OFF_SCREEN};
        Renderer renderer;
        /// What the window system says of the window, as hiding it.
        WindowEvents events{window};
    };

    void powerOn();
    /// Leaves the player's credentials on the device and starts the game, which signs in with them.
    void start();
    void require(bool done, std::string_view what);

    std::unique_ptr<Graphics> _graphics;
    std::shared_ptr<ManualTime> _time = std::make_shared<ManualTime>();
    TemporaryFolder _home;
    Recording _recorded;
    server::LocalServer _local;
    bool _started = false;
    std::deque<server::ScriptedPlayer> _people;
    /// One player at each table, who hears its hands begin.
    std::map<int, server::ScriptedPlayer*> _dealtTo;
    Pilot _pilot{[this](double seconds) { step(std::min(seconds, FRAME)); }};
};

} // namespace fennimar
