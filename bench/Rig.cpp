/*
 * Plays the whole game against a server in the same process, on a clock that moves only as step
 * advances it. The constructor powers the device on, enterLobby starts the game as a guest,
 * fullTable and publicTable give a table on the server's side, and watch takes the game to it.
 * Waits go through the pilot, which runs frames by calling step, so the game and the server's
 * scheduler move on together. Drawing is separate: step only tells whether a frame needs it, and
 * play joins the two.
 */
#include "bench/Rig.h"

#include <stdexcept>

#include <fmt/core.h>

#include "game/State_GameRoom.h"
#include "game/Table.h"
#include "game/zones/JoinRoomHelper.h"
#include "game/zones/ZoneDisplayNames.h"
#include "lobby/State_Lobby.h"
#include "platform/core/Instances.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Stage.h"
#include "platform/net/Web.h"
#include "platform/runtime/Frames.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timers.h"
#include "platform/runtime/storage/Storage.h"
#include "platform/services/SandboxSocialNetwork.h"
#include "platform/services/SandboxStore.h"
#include "server/core/Context.h"
#include "server/tables/Tables.h"
#include "session/StoredGuest.h"
#include "shell/Config.h"
#include "shell/DisplayScale.h"
#include "shell/Main.h"
#include "shell/StateManager.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/InProcess.h"
#include "tools/pilot/ScreenReader.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace fennimar {

namespace {

/// A phone with the screen at which the game is measured.
constexpr DeviceProfile PHONE{Platform::ANDROID, Rig::SCREEN.width, Rig::SCREEN.height, 440};
constexpr double PATIENCE = 120;

} // namespace

// The graphics come first because powerOn attaches the stage to their renderer. As the first
// member they are also destroyed last.
Rig::Rig() : _graphics(std::make_unique<Graphics>()) {
    powerOn();
}

Rig::~Rig() {
    // The application ends while the context that holds its textures is still there.
    Instances::clear();
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver loses track of a little memory when it is unloaded, so leaks are looked for before that.
    __lsan_do_leak_check();
#endif
}

void Rig::powerOn() {
    Instances::clear();
    make<Timers>(_time);
    _recorded.makeServices(PHONE);
    make<Storage>(Storage::Folders{_home.path(), _home.path()});
    make<Web>(std::make_shared<InProcessWeb>(_local));
    make<InProcessGame>(_local);
    make<SandboxSocialNetwork>();
    make<SandboxStore>(PHONE.platform);
    // Time here runs far faster than the decoding workers, which the frames therefore wait for.
    PictureDecoder::Instance().setWaitsForWorkers(true);
    // Moves the server's scheduler along with the manual clock, in seconds: at 1500 ms it is
    // advanced to 1.5. Without this the server's timed work would not follow the frames.
    timers().every(0, [this] { _local.context().scheduler.advanceTo(_time->epochMilliseconds() / 1000.0); });

    const DisplayScale scale = DisplayScale::forScreen(PHONE.screenWidth, PHONE.screenHeight, PHONE.dpi);
    stage().resize({scale.stageWidth, scale.stageHeight}, {1.0 * PHONE.screenWidth, 1.0 * PHONE.screenHeight});
    renderer().attach(stage());
}

void Rig::draw() {
    renderer().draw(stage());
    renderer().finish();
}

bool Rig::step(double seconds) {
    _time->advance(seconds);
    return frames().step(seconds, [this] { _graphics->events.handleWaiting(); });
}

void Rig::play(double seconds) {
    // Only whole frames are played, so the time is rounded up: 0.02 s takes two steps of 1/60 s.
    // Zero plays none.
    for (double left = seconds; left > 0; left -= FRAME) {
        if (step()) draw();
    }
}

void Rig::start() {
    Config::load(_local.context().deployment.toJson());
    const server::Guest guest = _local.createGuest("Ann");
    // Stored before launch, since the game signs in with these credentials as it starts.
    require(StoredGuest::write(server::field(guest.id), guest.token), "the credentials to be stored");
    make<Main>();
    runtime().launch("");
}

void Rig::enterLobby() {
    if (std::exchange(_started, true)) return;
    start();
    require(_pilot.waitUntil([] { return StateManager::Instance().currentState<State_Lobby>() != nullptr; }, PATIENCE),
            "the lobby");
    // The bonuses and the advert that greet a new player are put away.
    _pilot.wait(5);
    while (PopupManager::Instance().numChildren() > 0) PopupManager::Instance().pop();
    _pilot.wait(1);
}

server::Room& Rig::fullTable(const std::string& name, int seats) {
    server::Context& context = _local.context();
    server::Room& room = context.world.addTable(server::Zone::LONDON, name, seats);
    server::openPrivateTable(context, room, {50, 100}, 1'000, 10'000);
    for (int seat = 0; seat < seats; ++seat) {
        // The deque keeps its elements in place as it grows, so the pointers in _dealtTo stay
        // valid when later tables add people. Seats 0 to 8 of "Nine" become NineA to NineI.
        server::ScriptedPlayer& player =
            _people.emplace_back(_local, fmt::format("{}{}", name, static_cast<char>('A' + seat)));
        player.callEveryTurn();
        player.sit(room, 10'000);
        // Only the first player seated is entered; for the others the key is already there.
        _dealtTo.try_emplace(room.id(), &player);
    }
    return room;
}

const server::Room& Rig::publicTable(const std::string& name) {
    for (const server::Room* room : _local.context().world.roomsIn(server::Zone::LONDON)) {
        if (room->name() == name) return *room;
    }
    throw std::runtime_error(fmt::format("The server has no table called {}.", name));
}

void Rig::watch(const server::Room& room) {
    make<JoinRoomHelper>(ZoneDisplayNames::getZoneIDFromActualName(nameOf(room.zone())), room.listedId());
    const bool joined = _pilot.waitUntil(
        [&room] {
            // Coming from another table, the current state may still be that table's, hence the
            // comparison of ids. Outside a game room the state is null.
            const auto* state = StateManager::Instance().currentState<State_GameRoom>();
            return state && state->room().getId() == room.id() && state->table()->clientReady();
        },
        PATIENCE);
    require(joined, room.name());
}

// Counts first, then forgets, so a second call straight after gives 0. Everyone forgets, at every
// table, so hands not yet counted elsewhere are lost too. A room that fullTable did not make
// throws at the lookup.
int Rig::handsBegun(const server::Room& room) {
    const int begun = static_cast<int>(_dealtTo.at(room.id())->replies("start").size());
    // What the people heard would otherwise count as the game's growth.
    for (server::ScriptedPlayer& person : _people) person.forget();
    return begun;
}

void Rig::require(bool done, std::string_view what) {
    if (!done) throw std::runtime_error(fmt::format("Waited in vain for {}.\n{}", what, ScreenReader().tree()));
}

} // namespace fennimar
