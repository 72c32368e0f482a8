#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fennimar {

/// Many players at once against a running server, over real sockets: each signs up as a guest, logs in, joins one of
/// a few tables and asks there for a seat (those who find none wait for one, and watch), and then asks the table every
/// so often to bring it up to date, timing each answer. Seated players call whatever they are asked to. The players
/// come from many loopback addresses, a few to each, as from machines of their own.
///
/// After the quiet spell one more player floods the chat of one table, and the answers are timed as long again.
struct LoadTest {
    struct Settings {
        /// The server's "deployment.json".
        std::filesystem::path config;
        int clients = 1'000;
        std::vector<std::string> tables{"Camden", "Greenwich", "Piccadilly", "Soho"};
        /// Between the starts of two clients.
        double rampSeconds = 0.005;
        /// After the last client has started and before the replies are timed.
        double settleSeconds = 5;
        /// Each of the two spells, quiet and flooded.
        double measureSeconds = 30;
        /// Of the one who floods; none at 0.
        double floodLinesPerSecond = 1'000;
        /// Between two questions of one client, on average.
        double askEverySeconds = 1;
        int threads = 4;
    };

    struct Figures {
        int ready = 0;
        int failed = 0;
        /// In seconds, sorted; a question still unanswered at the end counts with its age then.
        std::vector<double> replies;
        /// The same, while the chat is flooded.
        std::vector<double> floodedReplies;
        int unanswered = 0;
        std::vector<std::string> failures;
    };

    /// Throws `std::runtime_error` when the configuration cannot be read.
    static Figures run(const Settings& settings);
};

} // namespace fennimar
