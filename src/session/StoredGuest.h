#pragma once

#include <string>

namespace fennimar {

/// The credentials file, "user.txt": the only way back into a guest's account.
struct StoredGuest {
    enum class Status {
        ACCEPTED,
        /// It is missing or damaged, or belongs to another server.
        REJECTED,
        /// It may be sound, but cannot be opened just now.
        LOCKED,
    };

    static bool exists();
    static StoredGuest read();
    [[nodiscard]] static bool write(const std::string& userId, const std::string& password);
    static void remove();

    Status status = Status::REJECTED;
    std::string userId;
    std::string password;
    bool isFacebook = false;
};

} // namespace fennimar
