/*
 * Runs the registered benchmarks and then sets their figures against fixed targets in a closing
 * table. A console reporter files each finished run by name while printing it as usual, and the
 * summary looks the figures up there once all have run. A figure that was not measured is NaN,
 * which passes through the arithmetic and makes its row disappear, so a filtered run prints a
 * shorter table. Many times are divided by a floor measured beside them, which makes the targets
 * less dependent on the machine.
 */
#include <cmath>
#include <cstdlib>
#include <exception>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "platform/runtime/system/OneHeap.h"

namespace {

using namespace fennimar;

/// Keeps each run's figures as well as printing them, for the comparison with the floor at the end.
class Keeper final : public benchmark::ConsoleReporter {
public:
    /// In colour only on a terminal.
    Keeper() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    // The library calls this with finished runs, possibly many times, so figures pile up across
    // calls. A later run with the same shortened name replaces the earlier one's values.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A failed run leaves no entry, so its rows are later left out rather than judged on a
            // meaningless time.
            if (run.error_occurred) continue;
            // "floor/iterations:200/manual_time" is kept as "floor".
            const std::string name = run.benchmark_name().substr(0, run.benchmark_name().find("/iterations"));
            // The library gives this time in the unit the benchmark was registered with, so the
            // key "ms" is true only of those registered in milliseconds.
            _figures[name]["ms"] = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters) _figures[name][counter] = value.value;
        }
    }

    /// NaN when the measure did not run.
    double operator()(const std::string& measure, const std::string& figure = "ms") const {
        const auto found = _figures.find(measure);
        // A measure that ran without reporting this counter gives NaN as well. Looking up with
        // find keeps the map unchanged, where the index operator would add an entry.
        if (found == _figures.end() || !found->second.contains(figure)) return std::nan("");
        return found->second.at(figure);
    }

    /// The slowest of the measures whose names begin so, and its name.
    std::pair<double, std::string> slowest(std::string_view prefix) const {
        std::pair<double, std::string> slowest{std::nan(""), ""};
        for (const auto& [name, figures] : _figures) {
            // Written as a negated "at most" because every comparison with NaN is false: the first
            // match thus replaces the initial NaN, which a plain "greater than" would never do.
            if (name.starts_with(prefix) && !(figures.at("ms") <= slowest.first)) {
                slowest = {figures.at("ms"), name.substr(prefix.size())};
            }
        }
        return slowest;
    }

private:
    // By measure, then by figure: the time under "ms" and the benchmark's own counters under their
    // names.
    std::map<std::string, std::map<std::string, double>> _figures;
};

// Prints one line of the table, where a value equal to its target is still met. Values that are
// not finite are skipped, which covers both missing measures and a division by a floor of zero.
void row(std::string_view measure, double value, double target, std::string_view unit) {
    if (!std::isfinite(value)) return;
    fmt::print("{:<62} {:>10.2f} {:>10.2f} {:<8} {}\n", measure, value, target, unit,
               value <= target ? "met" : "MISSED");
}

void summarise(const Keeper& kept) {
    const double tableFloor = kept("full_table", "floor_ms");
    const auto [popup, heaviest] = kept.slowest("popup/");
    const double popupFloor = kept("popup/" + heaviest, "floor_ms");
    std::string floors;
    // The floor is listed from up to three moments, so that a reader can see whether the machine
    // drifted during the run.
    for (const auto& [where, value] : {std::pair{"at the start", kept("floor")},
                                       {"beside the table's frames", tableFloor},
                                       {"at the end", kept("floor_again")}}) {
        if (std::isfinite(value)) floors += fmt::format("{}{:.2f} ms {}", floors.empty() ? "" : ", ", value, where);
    }
    fmt::print("\nfloor: {}\n", floors.empty() ? "not measured" : floors);
    fmt::print("{:<62} {:>10} {:>10}\n", "measure", "measured", "target");
    row("a frame of a full nine-seat table in mid-animation, on average", kept("full_table") / tableFloor, 0.5,
        "floors");
    row("  its draw calls, at most", kept("full_table", "most_draw_calls"), 100, "calls");
    row("  its draw calls when drawn whole, at most", kept("full_table", "most_whole_draw_calls"), 40, "calls");
    row("  of that, our own work before the driver's",
        (kept("full_table", "frame_work_ms") + kept("full_table", "preparation_ms")) / tableFloor, 0.5, "floors");
    row("frames drawn while nothing moves, in 10 s", kept("still_lobby", "frames_drawn_still"), 0, "frames");
    // Each time is divided by the floor of its own benchmark before the two are compared. For
    // example 3.0 ms over a floor of 2 is 1.5, 2.8 ms over 2 is 1.4, and their ratio of 1.07 meets
    // the target of 1.2.
    const auto inFloors = [&kept](const std::string& measure) { return kept(measure) / kept(measure, "floor_ms"); };
    row("scrolling 10,000 rows against 50", inFloors("scroll/10000") / inFloors("scroll/50"), 1.2, "times");
    row(fmt::format("opening the heaviest popup, from {}", heaviest), popup / popupFloor, 10, "floors");
    row("loading all assets", kept("assets"), 1000, "ms");
    if (std::isfinite(kept("assets"))) {
        fmt::print("  the longest frame meanwhile: {:.2f} ms\n", kept("assets", "longest_frame_ms"));
    }
    row("peak memory above the floor's process", kept("growth", "peak_above_floor_MB"), 80, "MB");
    row("cores in a still lobby, over a minute", kept("cores/still_lobby", "cores"), 0.03, "cores");
    row("cores at a busy table, over a minute", kept("cores/table", "cores"), 0.3, "cores");
    row("frames drawn at it while the window is hidden", kept("cores/hidden", "frames_drawn"), 0, "frames");
    row("  cores meanwhile", kept("cores/hidden", "cores"), 0.01, "cores");
    if (std::isfinite(kept("growth"))) {
        fmt::print("growth over {} hands and {} table changes:\n", kept("growth", "hands"),
                   kept("growth", "table_changes"));
    }
    // With a target of 0 a single extra object is a miss, while a drop gives a negative value and
    // is met.
    row("  live objects, most of the later visits above the earlier",
        kept("growth", "objects_later") - kept("growth", "objects_earlier"), 0, "objects");
    row("  textures", kept("growth", "textures_growth"), 0, "textures");
    row("  resident memory", kept("growth", "resident_growth_MB"), 5, "MB");
}

} // namespace

int main(int count, char** arguments) {
    // As the client does, so that its memory is measured as it is.
    shareOneHeap();
    // A real context without a display, unless told otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument, 0, leaves a variable alone that is already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Takes the library's own options out of the arguments and lowers the count, so the loop below
    // sees only what is left. It has to come first, or those options would end in the usage
    // message.
    benchmark::Initialize(&count, arguments);
    Bench::Sizes sizes;
    for (int index = 1; index < count; ++index) {
        const std::string_view argument = arguments[index];
        if (argument.starts_with("--hands="))
            sizes.hands = std::atoi(arguments[index] + 8);
        else if (argument.starts_with("--table-changes="))
            sizes.tableChanges = std::atoi(arguments[index] + 16);
        else {
            fmt::print(stderr, "usage: fennimar-bench [--hands=N] [--table-changes=N] [benchmark options]\n");
            return EXIT_FAILURE;
        }
    }
    // Text that is not a number is read as 0 by atoi, and is raised to 1 here like any smaller
    // count.
    sizes.tableChanges = std::max(1, sizes.tableChanges);
    try {
        Bench bench(sizes);
        // Must precede the run, which covers only what is registered by then.
        bench.registerAll();
        Keeper kept;
        benchmark::RunSpecifiedBenchmarks(&kept);
        summarise(kept);
        benchmark::Shutdown();
        // A missed target shows in the table but does not change the exit status; a wrong argument
        // or an exception does.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fennimar-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
