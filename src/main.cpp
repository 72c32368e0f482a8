#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "platform/runtime/system/OneHeap.h"
#include "shell/Client.h"

int main(int count, char** arguments) {
    using namespace fennimar;
    shareOneHeap();
    try {
        if (const auto options = Options::parse(count, arguments, "Social Texas Hold'em for play-money chips.")) {
            Client(*options, Window::Visibility::ON_SCREEN).loop().run();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fennimar: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
