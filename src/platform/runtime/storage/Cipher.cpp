/*
 * Seals text into one string of nonce, encrypted bytes and tag, and opens it again. Both ways
 * drive a `Pass`, which takes key, nonce and label at construction, then the text, and remembers a
 * failure in `_sound`. The tag is read after `finish` when sealing, but must be given before it
 * when opening.
 */
#include "platform/runtime/storage/Cipher.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include <openssl/evp.h>

#include "platform/core/Digest.h"

namespace fennimar {
namespace {

constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// One pass of AES-GCM in either direction. A step that fails spoils the pass, and `finish` says so.
class Pass {
public:
    enum class Direction { OPEN, SEAL };

    Pass(Direction direction, std::string_view key, std::string_view nonce, std::string_view label) {
        int length = 0;
        // Without an output buffer the update takes the label as data to authenticate, not to
        // encrypt; GCM wants it before the text.
        _sound =
            _context &&
            EVP_CipherInit_ex(_context.get(), EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce),
                              direction == Direction::SEAL ? 1 : 0) == 1 &&
            EVP_CipherUpdate(_context.get(), nullptr, &length, bytesOf(label), static_cast<int>(label.size())) == 1;
    }

    std::string transform(std::string_view input) {
        // GCM adds no padding, so the output is as long as the input.
        std::string output(input.size(), '\0');
        int length = 0;
        _sound = _sound && EVP_CipherUpdate(_context.get(), reinterpret_cast<unsigned char*>(output.data()), &length,
                                            bytesOf(input), static_cast<int>(input.size())) == 1;
        return output;
    }

    bool finish() {
        unsigned char rest[EVP_MAX_BLOCK_LENGTH];
        int length = 0;
        return _sound && EVP_CipherFinal_ex(_context.get(), rest, &length) == 1;
    }

    bool readTag(std::string& tag) { return control(EVP_CTRL_GCM_GET_TAG, tag); }
    bool expectTag(std::string tag) { return control(EVP_CTRL_GCM_SET_TAG, tag); }

private:
    bool control(int command, std::string& tag) {
        return _sound && EVP_CIPHER_CTX_ctrl(_context.get(), command, static_cast<int>(tag.size()), tag.data()) == 1;
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
    bool _sound = false;
};

} // namespace

Cipher::Cipher(std::string key) : _key(std::move(key)) {
    // OpenSSL gets only a pointer to the key and reads 32 bytes, so a shorter one would be read
    // past its end.
    if (_key.size() != KEY_SIZE) throw std::invalid_argument("An AES-256 key is 32 bytes long");
}

std::string Cipher::seal(std::string_view plain, std::string_view label) const {
    // GCM loses its protection when a nonce is used twice under one key, so each call draws its
    // own.
    const std::string nonce = secureRandomBytes(NONCE_SIZE);
    Pass pass(Pass::Direction::SEAL, _key, nonce, label);
    const std::string encrypted = pass.transform(plain);
    std::string tag(TAG_SIZE, '\0');
    if (!pass.finish() || !pass.readTag(tag)) throw std::runtime_error("AES-GCM is not available");
    return nonce + encrypted + tag;
}

std::optional<std::string> Cipher::open(std::string_view sealed, std::string_view label) const {
    if (sealed.size() < NONCE_SIZE + TAG_SIZE) return std::nullopt;
    Pass pass(Pass::Direction::OPEN, _key, sealed.substr(0, NONCE_SIZE), label);
    // Of 33 sealed bytes, the first 12 are nonce, the last 16 tag and the 5 between them text. The
    // text is unproven until `finish` has compared the tag, so it must not be returned before
    // that.
    std::string plain = pass.transform(sealed.substr(NONCE_SIZE, sealed.size() - NONCE_SIZE - TAG_SIZE));
    if (!pass.expectTag(std::string(sealed.substr(sealed.size() - TAG_SIZE))) || !pass.finish()) return std::nullopt;
    return plain;
}

} // namespace fennimar
