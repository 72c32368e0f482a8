/*
 * Wraps OpenSSL's digests, Base64 coding and random source so that callers deal only in strings
 * and numbers. Binary results travel as std::string, whose bytes may include zeros, and the digest
 * functions pass theirs through toHex. A failing digest or random source throws, while text that
 * cannot be decoded gives an empty optional.
 */
#include "platform/core/Digest.h"

#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace fennimar {

namespace {

unsigned char* writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* readable(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string hexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    // The algorithm sets the size: 16 bytes for MD5 and 32 for SHA-256, hence 32 and 64 digits.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), writable(digest), nullptr, algorithm, nullptr)) {
        throw std::runtime_error("The system's cryptography library refuses to compute a digest");
    }
    return toHex(digest);
}

} // namespace

std::string md5Hex(std::string_view bytes) {
    return hexDigest(EVP_md5(), bytes);
}

std::string sha256Hex(std::string_view bytes) {
    return hexDigest(EVP_sha256(), bytes);
}

std::string hmacSha256Hex(std::string_view key, std::string_view bytes) {
    // Starts with room for the longest digest and is cut below to the size that HMAC reports.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), readable(bytes), bytes.size(), writable(digest),
              &size)) {
        throw std::runtime_error("The system's cryptography library refuses to compute a keyed digest");
    }
    digest.resize(size);
    return toHex(digest);
}

std::string toHex(std::string_view bytes) {
    // The bytes are read as unsigned, since a negative char would print with a minus sign. Two
    // digits per byte keep leading zeros: 0x0a gives "0a".
    return fmt::format("{:02x}", fmt::join(readable(bytes), readable(bytes) + bytes.size(), ""));
}

std::string encodeBase64(std::string_view bytes) {
    // Every 3 bytes begun take 4 characters, and the encoder adds a closing zero byte. For 4 bytes
    // that is 6 / 3 * 4 + 1 = 9, cut to 8 by the returned length.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(writable(text), readable(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    // The decoder takes "-" for the end of the text and would report the rest as read.
    if (text.find('-') != std::string_view::npos) return std::nullopt;

    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> decoder(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    // Decoding never lengthens a text, so its own size is room enough.
    std::string bytes(text.size(), '\0');
    int length = 0;
    int tail = 0;
    EVP_DecodeInit(decoder.get());
    // Only a negative result means failure; the update also returns 0, when it has met the end of
    // the data.
    if (EVP_DecodeUpdate(decoder.get(), writable(bytes), &length, readable(text), static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(decoder.get(), writable(bytes) + length, &tail) < 0) {
        return std::nullopt;
    }
    bytes.resize(length + tail);
    return bytes;
}

bool secretsEqual(std::string_view a, std::string_view b) {
    // The comparison reads all the bytes instead of stopping at the first difference. Unequal
    // lengths are told apart at once, so the length itself is not hidden.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(writable(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system's secure random source is not available");
    }
    return bytes;
}

// The limit must not be 0, as it is a divisor. For a limit of 10 the whole rounds end at
// 18446744073709551610, so the few draws from there upwards are repeated.
std::uint64_t secureRandomBelow(std::uint64_t limit) {
    // Draws from the incomplete last round are thrown away, or low results would be favoured.
    const std::uint64_t wholeRounds = std::numeric_limits<std::uint64_t>::max() / limit * limit;
    std::uint64_t draw = 0;
    do {
        // The temporary string lives until the end of this statement, long enough for the copy.
        std::memcpy(&draw, secureRandomBytes(sizeof draw).data(), sizeof draw);
    } while (draw >= wholeRounds);
    return draw % limit;
}

} // namespace fennimar
