/*
 * Turns the command line into load test settings, runs the test once and boils its two lists of
 * reply times down to percentiles. These are printed for the reader, and a verdict drawn from them
 * becomes the exit status, so that a script can act on it. An exception from the run is printed to
 * stderr and ends in the failing status too.
 */
#include <cmath>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench/load/LoadTest.h"

namespace {

using namespace fennimar;

/// Nearest rank; in milliseconds.
double percentile(const std::vector<double>& sorted, double fraction) {
    // NaN spreads through the printed figures instead of posing as a very fast answer of 0 ms.
    if (sorted.empty()) return std::nan("");
    // Of 30 replies the 95th percentile asks for rank 28.5, rounded up to 29, which is the value
    // at index 28.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    // The clamp keeps a fraction of 0 from reaching below the first value; a fraction of 1 gives
    // the last, which is the longest as the input is sorted.
    return 1000 * sorted.at(std::clamp<std::size_t>(rank, 1, sorted.size()) - 1);
}

} // namespace

int main(int argc, char** argv) {
    LoadTest::Settings settings;
    // Left at 0, no absolute limit applies and the verdict rests on the other conditions.
    double most95 = 0;
    CLI::App options("Times the local server's answers with many players connected at once.", "fennimar-load");
    options.add_option("--config", settings.config, "The server's deployment.json")->required();
    options.add_option("--clients", settings.clients, "How many players connect")->capture_default_str();
    options.add_option("--tables", settings.tables, "The tables in London among which they share")
        ->delimiter(',')
        ->capture_default_str();
    options.add_option("--seconds", settings.measureSeconds, "How long the answers are timed")->capture_default_str();
    options.add_option("--ask-every", settings.askEverySeconds, "Seconds between one player's questions")
        ->capture_default_str();
    options.add_option("--threads", settings.threads, "Threads of the players' side")->capture_default_str();
    options.add_option("--flood", settings.floodLinesPerSecond, "Lines a second that one player says into a table")
        ->capture_default_str();
    options.add_option("--most-p95", most95, "Fails when the 95th percentile is above this, in milliseconds");
    // Returns from main at once for a bad option or for --help, so nothing connects before the
    // options are accepted.
    CLI11_PARSE(options, argc, argv);

    try {
        const LoadTest::Figures figures = LoadTest::run(settings);
        for (const std::string& failure : figures.failures) fmt::print(stderr, "{}\n", failure);
        const double p95 = percentile(figures.replies, 0.95);
        const double flooded95 = percentile(figures.floodedReplies, 0.95);
        fmt::print("clients ready: {} of {} ({} failed)\n", figures.ready, settings.clients + 1, figures.failed);
        fmt::print("answers timed: {} in {} s, {} unanswered at the end\n", figures.replies.size(),
                   settings.measureSeconds, figures.unanswered);
        fmt::print("reply time: median {:.1f} ms, 95th percentile {:.1f} ms, 99th {:.1f} ms, longest {:.1f} ms\n",
                   percentile(figures.replies, 0.5), p95, percentile(figures.replies, 0.99),
                   percentile(figures.replies, 1));
        fmt::print("with {} chat lines a second: median {:.1f} ms, 95th percentile {:.1f} ms, longest {:.1f} ms\n",
                   settings.floodLinesPerSecond, percentile(figures.floodedReplies, 0.5), flooded95,
                   percentile(figures.floodedReplies, 1));
        // A flood of chat may slow the others' answers, but not to more than twice their quiet figure.
        const bool passed = figures.ready == settings.clients + 1 && !figures.replies.empty() &&
                            !figures.floodedReplies.empty() && (most95 <= 0 || p95 <= most95) && flooded95 <= 2 * p95;
        // With a quiet 95th percentile of 40 ms, a flooded one of 80 ms still passes and one of 81
        // ms fails.
        fmt::print("{}\n", passed ? "load test passed" : "load test FAILED");
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fennimar-load: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
