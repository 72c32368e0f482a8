/*
 * Turns the command line into the host's settings, then starts the host and runs it until it
 * stops. Whatever fails on the way, from a mistyped option to a port in use, ends as one line on
 * the error stream and exit status 1.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/core/Files.h"
#include "server/net/Host.h"

namespace {

constexpr int DEFAULT_PORT = 8080;
constexpr int HIGHEST_PORT = 65535;

} // namespace

int main(int argc, char** argv) {
    using namespace fennimar;

    // A program in /opt/game/bin finds its web files in /opt/game/assets/web.
    server::Host::Settings settings{.webFolder = programFolder().parent_path() / "assets" / "web"};
    std::string listen = "127.0.0.1";
    CLI::App options("The local game server and web server of Fennimar Zavez.", "fennimar-server");
    options.set_version_flag("--version", "fennimar-server " FENNIMAR_VERSION);
    // Checked after parsing, so that a mistyped option is named before a missing one.
    options
        .add_option("--data", settings.dataFolder, "Where the database, certificate and secrets are kept (required)")
        ->type_name("DIR");
    options.add_option("--listen", listen, "Where to listen; 127.0.0.1:8080 unless given, and port 0 is any free one")
        ->type_name("ADDRESS:PORT");
    options.add_option("--seed", settings.seed, "Makes the cards repeatable")->type_name("N");
    options.add_option("--speed", settings.speed, "Divides the pauses of the game")
        ->type_name("X")
        ->check(CLI::Range(0.01, 10'000.0));

    try {
        try {
            options.parse(argc, argv);
        } catch (const CLI::Success& answer) {
            // Help and version arrive as `CLI::Success`, which derives from `ParseError` and so
            // must be caught first.
            return options.exit(answer);
        } catch (const CLI::ParseError& error) {
            throw std::runtime_error(std::string(error.what()) + "; run with --help to see the options.");
        }
        if (settings.dataFolder.empty()) {
            throw std::runtime_error("--data DIR is required: the folder for the server's database and secrets.");
        }
        settings.address = ServerAddress::parse(listen, DEFAULT_PORT);
        // Port 0 passes, since it asks for any free port.
        if (settings.address.host.empty() || settings.address.port < 0 || settings.address.port > HIGHEST_PORT) {
            throw std::runtime_error("--listen takes an address and a port, such as 127.0.0.1:8080.");
        }
        // Otherwise writing to a connection that the client has closed could end the whole
        // process.
        std::signal(SIGPIPE, SIG_IGN);
        server::Host host(settings);
        host.stopOnSignals();
        // Printed once the port is bound, with the real number where 0 was asked for, and flushed
        // so that a program reading it through a pipe sees it at once.
        std::cout << "listening on " << host.address().authority() << '\n' << std::flush;
        host.run();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "fennimar-server: " << failure.what() << '\n';
        return 1;
    }
}
