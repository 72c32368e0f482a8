#pragma once

#include <string>

namespace fennimar {

/// A place that keeps the one key under which this installation protects its files.
class KeyStore {
public:
    struct Lookup {
        enum class Status { FOUND, NO_KEY, UNREACHABLE };

        Status status = Status::UNREACHABLE;
        std::string key;
    };

    virtual ~KeyStore() = default;

    virtual Lookup find() = 0;
    /// False when the key could not be kept.
    virtual bool keep(const std::string& key) = 0;
};

} // namespace fennimar
