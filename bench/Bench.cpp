#include "bench/Bench.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include "lobby/tables/HoldEmRoomData.h"
#include "lobby/tables/TableList.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Stage.h"
#include "platform/motion/Clock.h"
#include "platform/runtime/Runtime.h"
#include "shell/DisplayScale.h"
#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "tools/pilot/ScreenReader.h"
#include "ui/lists/DataGrid.h"

namespace fennimar {

namespace {

using Wall = std::chrono::steady_clock;

constexpr double MEGABYTE = 1024.0 * 1024.0;
/// Long enough for whatever the lobby's start set moving to come to rest.
constexpr double SETTLING = 10;
constexpr double STILL_TIME = 10;
/// Frames of play at a table, as the tests take them; only one in so many is drawn.
constexpr double PLAY_FRAME = 0.05;
constexpr int DRAWN_PLAY_FRAME = 100;
/// How often, in frames of play, the bench asks whether a hand began.
constexpr int HAND_CHECK_FRAME = 20;
constexpr double SCROLL_PER_FRAME = 7;
/// How long the game is played for each figure of cores.
constexpr double CORES_TIME = 60;
/// How often, in the table's frames, one is also drawn whole, to count the calls that a whole frame takes.
constexpr int WHOLE_FRAME = 50;

/// The time that all threads of the process have had on the processors.
double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void sendWindowEvent(SDL_WindowEventID change) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
    SDL_PushEvent(&event);
}

double secondsSince(Wall::time_point began) {
    return std::chrono::duration<double>(Wall::now() - began).count();
}

/// A line of "/proc/self/status", in bytes.
double statusBytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key) && line[key.size()] == ':') return std::stod(line.substr(key.size() + 1)) * 1024;
    }
    return 0;
}

double residentBytes() {
    return statusBytes("VmRSS");
}

double peakBytes() {
    return statusBytes("VmHWM");
}

} // namespace

void Bench::registerAll() {
    const auto add = [](const std::string& name, int iterations, auto run) {
        const auto measure = [run](benchmark::State& state) {
            run(state);
            state.counters["resident_MB"] = residentBytes() / MEGABYTE;
            // Of which the files that are mapped, such as the libraries and fonts, which other processes share.
            state.counters["mapped_files_MB"] = statusBytes("RssFile") / MEGABYTE;
            state.counters["anon_MB"] = statusBytes("RssAnon") / MEGABYTE;
            const auto heap = mallinfo2();
            state.counters["heap_MB"] = static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
            state.counters["heap_free_MB"] = static_cast<double>(heap.fordblks) / MEGABYTE;
        };
        benchmark::RegisterBenchmark(name.c_str(), measure)
            ->Iterations(iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("floor", 200, [this](benchmark::State& state) { floor(state); });
    add("still_lobby", 1, [this](benchmark::State& state) { stillLobby(state); });
    add("cores/still_lobby", 1, [this](benchmark::State& state) { coresInLobby(state); });
    // Each of the lobby's popups that can be heavy: the profile opens from the player's level.
    for (const char* opener :
         {Resource::GFX_HEADER_BAR_SHOP, "Level: 01", Resource::GFX_HEADER_BAR_MESSAGES,
          Resource::GFX_BOTTOM_BAR_LEADERBOARD_BUTTON, Resource::GFX_BOTTOM_BAR_JACKPOTS_BUTTON,
          Resource::GFX_BOTTOM_BAR_ONLINE_FRIENDS_BUTTON, Resource::GFX_BOTTOM_BAR_SETTINGS_BUTTON}) {
        add(fmt::format("popup/{}", opener), 10, [this, opener](benchmark::State& state) { openPopup(state, opener); });
    }
    for (const int rows : {50, 10'000}) {
        add(fmt::format("scroll/{}", rows), 300, [this, rows](benchmark::State& state) { scroll(state, rows); });
    }
    add("full_table", 600, [this](benchmark::State& state) { fullTable(state); });
    add("growth", 1, [this](benchmark::State& state) { growth(state); });
    add("cores/table", 1, [this](benchmark::State& state) { coresAtTable(state, false); });
    add("cores/hidden", 1, [this](benchmark::State& state) { coresAtTable(state, true); });
    // Last, so that its burst of pictures, which the game never loads all at once, is no part of the game's peak.
    add("assets", 1, [this](benchmark::State& state) { loadAllAssets(state); });
    // Once more, to show how much the machine's load changed during the run.
    add("floor_again", 200, [this](benchmark::State& state) { floor(state); });
}

double Bench::timedFrame(double seconds) {
    const auto began = Wall::now();
    _rig.step(seconds);
    _rig.draw();
    return secondsSince(began);
}

Ref<Image> Bench::makeFloorPicture() {
    Bitmap picture(Rig::SCREEN.width, Rig::SCREEN.height, false);
    Bitmap::Pixel* pixel = picture.data();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            *pixel++ = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 96, 255};
        }
    }
    return make<Image>(Texture::fromBitmap(std::move(picture)));
}

// The game, if any, is hidden meanwhile, so that only the picture is drawn.
double Bench::floorFrame() {
    std::vector<Ref<DisplayObject>> hidden;
    for (const auto& child : stage().children()) {
        if (child->isVisible()) hidden.push_back(child);
    }
    for (const auto& child : hidden) child->setVisible(false);
    stage().addChild(_floorPicture);
    _floorPicture->setSize(stage().localBounds().size());
    // Aside, so that what the game kept of its last frame stays.
    const auto began = Wall::now();
    _rig.renderer().drawAside(stage());
    _rig.renderer().finish();
    const double seconds = secondsSince(began);
    stage().removeChild(*_floorPicture);
    for (const auto& child : hidden) child->setVisible(true);
    return seconds;
}

void Bench::floor(benchmark::State& state) {
    static_cast<void>(floorFrame());
    for (auto _ : state) state.SetIterationTime(floorFrame());
    state.counters["draw_calls"] = _rig.renderer().statistics().drawCalls;
    if (_floorMemory == 0) _floorMemory = residentBytes();
}

// Every picture and font at the phone's scale, while frames go on being drawn: the longest of them tells whether the
// splash screen's dot would stall.
void Bench::loadAllAssets(benchmark::State& state) {
    const DeviceProfile& device = runtime().device();
    const DisplayScale scale = DisplayScale::forScreen(device.screenWidth, device.screenHeight, device.dpi);
    double longestFrame = 0;
    PictureDecoder::Instance().setWaitsForWorkers(false);
    for (auto _ : state) {
        const auto began = Wall::now();
        auto assets = make<AssetStore>(runtime().applicationFile(""), scale.asf);
        const auto pictures = runtime().applicationFile(fmt::format("assets/gfx/{}x", scale.scaleFactor));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures)) {
            if (entry.is_directory()) assets->enqueue(entry.path());
        }
        assets->setUseMipMaps(true);
        assets->enqueue("assets/font_yolt");
        bool loaded = false;
        assets->loadQueue([&loaded](double done) { loaded = done == 1; });
        auto lastFrame = Wall::now();
        while (!loaded) {
            _rig.step(secondsSince(lastFrame));
            _rig.draw();
            longestFrame = std::max(longestFrame, secondsSince(lastFrame));
            lastFrame = Wall::now();
        }
        state.SetIterationTime(secondsSince(began));
        assets->dispose();
    }
    PictureDecoder::Instance().setWaitsForWorkers(true);
    _rig.step();
    Object::collect();
    state.counters["longest_frame_ms"] = longestFrame * 1000;
}

// A frame counts when no animation was due in it: the lobby's logo shines now and then, and its frames are its own.
void Bench::stillLobby(benchmark::State& state) {
    _rig.enterLobby();
    _rig.play(SETTLING);
    int drawn = 0;
    int drawnStill = 0;
    for (auto _ : state) {
        const auto began = Wall::now();
        for (double left = STILL_TIME; left > 0; left -= Rig::FRAME) {
            const auto idle = clock().idleTime();
            const bool isStill = !idle || *idle > Rig::FRAME;
            if (_rig.step()) {
                _rig.draw();
                ++drawn;
                drawnStill += isStill ? 1 : 0;
            }
        }
        state.SetIterationTime(secondsSince(began));
    }
    state.counters["frames_drawn"] = drawn;
    state.counters["frames_drawn_still"] = drawnStill;
}

void Bench::openPopup(benchmark::State& state, const std::string& opener) {
    _rig.enterLobby();
    PopupManager& popups = PopupManager::Instance();
    const auto where = ScreenReader().find(opener);
    if (!where) return state.SkipWithError("The lobby does not show its opener.");
    double floors = 0;
    for (auto _ : state) {
        const auto began = Wall::now();
        _rig.pilot().tap(where->bounds.centre());
        _rig.step();
        _rig.draw();
        state.SetIterationTime(secondsSince(began));
        if (popups.numChildren() == 0) return state.SkipWithError("It opened nothing.");
        floors += floorFrame();
        _rig.play(1);
        state.counters["draw_calls"] = _rig.renderer().statistics().drawCalls;
        while (popups.numChildren() > 0) popups.pop();
        _rig.play(1);
    }
    state.counters["floor_ms"] = floors / static_cast<double>(state.iterations()) * 1000;
}

DataGrid& Bench::lobbyGrid() {
    _rig.enterLobby();
    if (!ScreenReader().topmost<TableList>()) {
        _rig.pilot().tap(Resource::GFX_LOBBY_BUTTON_HOLD_EM);
        _rig.play(2);
    }
    auto* list = ScreenReader().topmost<TableList>();
    auto* grid = list ? ScreenReader(*list).topmost<DataGrid>() : nullptr;
    if (!grid) throw std::runtime_error("The lobby shows no tables.");
    return *grid;
}

void Bench::scroll(benchmark::State& state, int rows) {
    DataGrid& grid = lobbyGrid();
    std::vector<Ref<IRoomData>> rooms;
    rooms.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        rooms.push_back(make<HoldEmRoomData>(100 + row, fmt::format("Table {}", row + 1),
                                             HoldEmRoomData::Stakes{50, 100, 1'000, 10'000}, row % 10, 9));
    }
    ScreenReader().topmost<TableList>()->setRooms(rooms);
    _rig.play(1);
    double position = 0;
    double floors = 0;
    int mostCalls = 0;
    for (auto _ : state) {
        position += SCROLL_PER_FRAME;
        if (position > grid.maxScrollPosition()) position = 0;
        grid.setScrollPosition(position);
        state.SetIterationTime(timedFrame());
        mostCalls = std::max(mostCalls, _rig.renderer().statistics().drawCalls);
        floors += floorFrame();
    }
    state.counters["most_draw_calls"] = mostCalls;
    state.counters["floor_ms"] = floors / static_cast<double>(state.iterations()) * 1000;
}

const server::Room& Bench::nineSeatTable() {
    _rig.enterLobby();
    if (!_nineSeats) _nineSeats = &_rig.fullTable("Nine");
    return *_nineSeats;
}

// The timed part is what a shown frame costs: the frame's own work, the preparation of what to draw, and the driver.
void Bench::fullTable(benchmark::State& state) {
    const server::Room& room = nineSeatTable();
    _rig.watch(room);
    static_cast<void>(_rig.handsBegun(room));
    if (!_rig.pilot().waitUntil([&] { return _rig.handsBegun(room) > 0; }, 120))
        throw std::runtime_error("No hand began.");
    // As with the floor, one frame first: the first frame at a table puts its pictures into the driver, and none of
    // the measured frames does that.
    _rig.step();
    _rig.draw();
    int mostCalls = 0;
    int mostWholeCalls = 0;
    double stepping = 0;
    double preparing = 0;
    double floors = 0;
    double drawn = 0;
    for (auto _ : state) {
        const auto began = Wall::now();
        _rig.step();
        stepping += secondsSince(began);
        _rig.draw();
        state.SetIterationTime(secondsSince(began));
        preparing += _rig.renderer().statistics().preparationSeconds;
        for (const Rect& area : _rig.renderer().changedAreas()) drawn += area.width * area.height;
        mostCalls = std::max(mostCalls, _rig.renderer().statistics().drawCalls);
        floors += floorFrame();
        if (++_tableFrames % WHOLE_FRAME == 0) {
            // Finished here, so that the next frame does not wait for it.
            _rig.renderer().drawAside(stage());
            _rig.renderer().finish();
            mostWholeCalls = std::max(mostWholeCalls, _rig.renderer().statistics().drawCalls);
        }
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floors / frames * 1000;
    state.counters["most_draw_calls"] = mostCalls;
    state.counters["most_whole_draw_calls"] = mostWholeCalls;
    state.counters["frame_work_ms"] = stepping / frames * 1000;
    state.counters["preparation_ms"] = preparing / frames * 1000;
    state.counters["drawn_kpixels"] = drawn / frames / 1000;
}

// The player goes back and forth between two full tables and watches each for a few hands. What is alive after the
// first visit to each is the level from which nothing may grow; the live objects, which vary with the moment of the
// hand, are counted after every visit, and the highest count of the later half may not pass that of the earlier.
void Bench::growth(benchmark::State& state) {
    const server::Room& nine = nineSeatTable();
    const server::Room& other = _rig.fullTable("Other");
    const server::Room* tables[] = {&nine, &other};
    const int handsPerVisit = std::max(1, _sizes.hands / std::max(1, _sizes.tableChanges));
    const auto liveObjects = [] {
        Object::collect();
        return static_cast<double>(Object::liveCount());
    };
    std::vector<double> objects;
    double textures = 0;
    double resident = 0;
    int hands = 0;
    for (auto _ : state) {
        const auto began = Wall::now();
        for (int visit = 0; visit <= _sizes.tableChanges + 1; ++visit) {
            if (visit == 2) {
                textures = _rig.renderer().textureCount();
                resident = residentBytes();
            }
            const server::Room& room = *tables[visit % 2];
            _rig.watch(room);
            static_cast<void>(_rig.handsBegun(room));
            for (int begun = 0, frame = 0; begun < handsPerVisit; ++frame) {
                if (_rig.step(PLAY_FRAME) && frame % DRAWN_PLAY_FRAME == 0) _rig.draw();
                if (frame % HAND_CHECK_FRAME == 0) begun += _rig.handsBegun(room);
            }
            if (visit >= 1) objects.push_back(liveObjects());
            if (visit >= 2) hands += handsPerVisit;
        }
        state.SetIterationTime(secondsSince(began));
    }
    const auto half = objects.begin() + static_cast<std::ptrdiff_t>(objects.size() / 2);
    state.counters["hands"] = hands;
    state.counters["table_changes"] = _sizes.tableChanges;
    state.counters["objects_earlier"] = *std::max_element(objects.begin(), half);
    state.counters["objects_later"] = *std::max_element(half, objects.end());
    state.counters["textures_growth"] = _rig.renderer().textureCount() - textures;
    state.counters["resident_growth_MB"] = (residentBytes() - resident) / MEGABYTE;
    if (_floorMemory > 0) state.counters["peak_above_floor_MB"] = (peakBytes() - _floorMemory) / MEGABYTE;
}

double Bench::playedCores(benchmark::State& state, double seconds) {
    int drawn = 0;
    const double began = processorSeconds();
    double drawing = 0;
    double preparing = 0;
    for (double left = seconds; left > 0; left -= Rig::FRAME) {
        if (_rig.step()) {
            const double before = processorSeconds();
            _rig.draw();
            drawing += processorSeconds() - before;
            preparing += _rig.renderer().statistics().preparationSeconds;
            ++drawn;
        }
    }
    state.counters["drawing_cores"] = drawing / seconds;
    state.counters["preparing_cores"] = preparing / seconds;
    const double cores = (processorSeconds() - began) / seconds;
    state.counters["frames_drawn"] = drawn;
    state.counters["cores"] = cores;
    return cores;
}

void Bench::coresInLobby(benchmark::State& state) {
    _rig.enterLobby();
    PopupManager& popups = PopupManager::Instance();
    while (popups.numChildren() > 0) popups.pop();
    _rig.play(SETTLING);
    for (auto _ : state) state.SetIterationTime(playedCores(state, CORES_TIME));
}

// Nine house players play on, each in their own time.
void Bench::coresAtTable(benchmark::State& state, bool isHidden) {
    _rig.enterLobby();
    const server::Room& room = _rig.publicTable("Piccadilly");
    _rig.watch(room);
    _rig.play(1);
    if (isHidden) sendWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    for (auto _ : state) state.SetIterationTime(playedCores(state, CORES_TIME));
    if (isHidden) sendWindowEvent(SDL_WINDOWEVENT_SHOWN);
    _rig.play(1);
}

} // namespace fennimar
