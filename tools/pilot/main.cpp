/*
 * Runs the client off screen and feeds it commands from standard input. `readLine` turns the
 * client's loop until input is there, and `obey` carries the line out through a pilot that turns
 * the same loop. The first command that fails ends the run, with a message that gives the line and
 * what was on the screen.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include "platform/core/Missing.h"
#include "platform/runtime/system/OneHeap.h"
#include "shell/Client.h"
#include "tools/pilot/Commands.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/ScreenReader.h"

namespace fennimar {
namespace {

constexpr PixelSize USUAL_WINDOW{1366, 768};
constexpr double INPUT_POLL = 0.02;

bool hasInput() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // The stream may have read several lines ahead, which `poll` cannot see, so its buffer is
    // asked first. The end of the input also makes `poll` return non-zero; `getline` then fails
    // and the run ends.
    return std::cin.rdbuf()->in_avail() > 0 || ::poll(&input, 1, 0) != 0;
}

/// The client keeps running while the next command is awaited.
bool readLine(FrameLoop& loop, std::string& line) {
    while (!hasInput()) loop.turn(INPUT_POLL);
    return static_cast<bool>(std::getline(std::cin, line));
}

int fly(Options options) {
    // A size given among the options goes before the usual one.
    options.window = options.window.value_or(USUAL_WINDOW);
    setMissingSink(
        [](auto kind, auto name) { fmt::print(stderr, "fennimar-pilot: no {} named \"{}\"\n", kind, name); });
    Client client(options, Window::Visibility::OFF_SCREEN);
    // The pilot keeps a reference to `client`, which is declared first and so outlives it.
    Pilot pilot([&](double seconds) { client.loop().turn(seconds); });

    std::string line;
    for (int number = 1; readLine(client.loop(), line); ++number) {
        try {
            obey(pilot, line);
            // Lets a program that reads through a pipe see the result of each command before it
            // sends the next.
            std::fflush(stdout);
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "fennimar-pilot: line {}: {}: {}\n{}\n", number, line, error.what(),
                       ScreenReader().summary());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace fennimar

int main(int count, char** arguments) {
    using namespace fennimar;
    shareOneHeap();
    // Has to come before the first input. The stream then keeps a buffer of its own, which
    // `hasInput` takes into account.
    std::ios::sync_with_stdio(false);
    try {
        const auto about = fmt::format(
            "Runs the client off screen and obeys one command a line from standard input:\n\n{}\n", COMMAND_HELP);
        const auto options = Options::parse(count, arguments, about);
        // No options and no exception means that there is nothing to run, which counts as success.
        return options ? fly(*options) : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fennimar-pilot: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
