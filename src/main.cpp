#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "platform/runtime/Descriptor.h"
#include "platform/runtime/system/LaunchChannel.h"
#include "platform/runtime/system/OneHeap.h"
#include "platform/runtime/system/Terminal.h"
#include "shell/Client.h"

namespace {

/// Started from a menu, the game has nobody watching its standard error, so a failure to start is also shown in a
/// window. From a terminal, or from a script run there, the line is enough.
void reportFailure(const std::string& line) {
    fmt::print(stderr, "{}: {}\n", fennimar::descriptor::SHORT_NAME, line);
    if (!fennimar::isStartedFromTerminal()) {
        fennimar::Window::showFailure(line);
    }
}

} // namespace

int main(int count, char** arguments) {
    using namespace fennimar;
    shareOneHeap();
    try {
        const auto options = Options::parse(count, arguments, "Social Texas Hold'em for play-money chips.");
        if (!options) return EXIT_SUCCESS;
        const auto launches = LaunchChannel::claim(options->settingsFolder, options->link);
        if (!launches) {
            fmt::print("{} is already running for this player, and has been handed this start.\n", descriptor::NAME);
            return EXIT_SUCCESS;
        }
        Client client(*options, Window::Visibility::ON_SCREEN);
        launches->listen([&client](const std::string& link) { client.launch(link); });
        client.loop().run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        reportFailure(error.what());
        return EXIT_FAILURE;
    }
}
