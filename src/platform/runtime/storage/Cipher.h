#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fennimar {

/// Authenticated encryption with AES-256-GCM. The label is not stored, but must be the same to open what was sealed.
class Cipher {
public:
    static constexpr std::size_t KEY_SIZE = 32;

    /// The key is KEY_SIZE bytes long.
    explicit Cipher(std::string key);

    /// A fresh nonce, the encrypted text and the tag.
    std::string seal(std::string_view plain, std::string_view label) const;
    /// Nothing when the bytes were changed, or sealed under another key or label.
    std::optional<std::string> open(std::string_view sealed, std::string_view label) const;

private:
    std::string _key;
};

} // namespace fennimar
