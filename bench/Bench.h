#pragma once

#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/Rig.h"

namespace fennimar {

class DataGrid;
class Image;

/// Measures the game against a floor taken in the same run and on the same context: a frame that draws one full-screen
/// picture. Where a measure is a number of floors it also draws a floor's frame beside each of its own, and compares
/// with those, so that a change in the machine's load during the run does not move the figure. Each measure is a
/// benchmark that leaves the game where the next one begins, so they run in order, once.
class Bench {
public:
    struct Sizes {
        int hands = 1'000;
        int tableChanges = 100;
    };

    explicit Bench(Sizes sizes) : _sizes(sizes) {}

    /// The measures in the order in which they must run.
    void registerAll();

    void floor(benchmark::State& state);
    void loadAllAssets(benchmark::State& state);
    void stillLobby(benchmark::State& state);
    void openPopup(benchmark::State& state, const std::string& opener);
    void scroll(benchmark::State& state, int rows);
    void fullTable(benchmark::State& state);
    void growth(benchmark::State& state);
    /// The cores that the game takes as the real loop runs it, sixty frames a second, drawing each frame that needs it.
    void coresInLobby(benchmark::State& state);
    void coresAtTable(benchmark::State& state, bool isHidden);

private:
    static Ref<Image> makeFloorPicture();
    /// Draws the floor's frame in place of the game's; gives the seconds that took.
    double floorFrame();
    DataGrid& lobbyGrid();
    /// Made once, and filled with callers.
    const server::Room& nineSeatTable();
    /// Runs the frame, draws it and waits for the driver; gives the seconds that took.
    double timedFrame(double seconds = Rig::FRAME);
    /// Plays that long as the real loop does, and gives the process's time on the processors in that time.
    double playedCores(benchmark::State& state, double seconds);

    Sizes _sizes;
    Rig _rig;
    Ref<Image> _floorPicture = makeFloorPicture();
    const server::Room* _nineSeats = nullptr;
    /// Resident memory of the process when only the floor had been drawn, in bytes.
    double _floorMemory = 0;
    int _tableFrames = 0;
};

} // namespace fennimar
