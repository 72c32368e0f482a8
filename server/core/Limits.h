#pragma once

#include <cstdint>
#include <optional>

#include "server/core/Allowance.h"
#include "server/core/Scheduler.h"

namespace fennimar::server {

/// What each address, and each player, may take of the server, so that nobody can fill its disk or crowd out the
/// others. Each is far above what one honest player, or a household behind one router, would ever use.
struct Limits {
    static constexpr double NEW_GUESTS_AN_HOUR = 20;
    static constexpr double UPLOAD_BYTES_A_DAY = 32 << 20;
    /// All that players may store in the data folder, shared pictures and the screenshots of reports together.
    static constexpr std::uintmax_t UPLOAD_SPACE = std::uintmax_t{1} << 30;
    static constexpr double CHAT_LINES_AT_ONCE = 8;
    static constexpr double CHAT_LINES_A_SECOND = 1;
    /// For all the players at one address together.
    static constexpr double ADDRESS_CHAT_LINES_AT_ONCE = 30;
    static constexpr double ADDRESS_CHAT_LINES_A_SECOND = 3;

    explicit Limits(const Scheduler& scheduler)
        : newGuests(scheduler, NEW_GUESTS_AN_HOUR, HOUR),
          uploadBytes(scheduler, UPLOAD_BYTES_A_DAY, DAY),
          chatOfAddress(scheduler, ADDRESS_CHAT_LINES_AT_ONCE,
                        ADDRESS_CHAT_LINES_AT_ONCE / ADDRESS_CHAT_LINES_A_SECOND),
          chatOfPlayer(scheduler, CHAT_LINES_AT_ONCE, CHAT_LINES_AT_ONCE / CHAT_LINES_A_SECOND) {}

    /// By address.
    Allowance newGuests;
    Allowance uploadBytes;
    Allowance chatOfAddress;
    /// By account.
    Allowance chatOfPlayer;
    /// What the uploads in the data folder take: counted at the first upload, and kept up to date after.
    std::optional<std::uintmax_t> uploadedBytes;
};

} // namespace fennimar::server
