/*
 * Builds a deployment whose three secrets are read from the data folder, or made there when
 * missing. The request salt and the word list key go out in the client's configuration, while the
 * token key stays out of it. The same salt then serves to check the hashes of requests.
 */
#include "server/core/Deployment.h"

#include <stdexcept>

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace fennimar::server {
namespace {

constexpr std::size_t SECRET_BYTES = 16;

// A missing or blank file gets a new secret of 16 random bytes, written as 32 hex digits.
std::string secretIn(const std::filesystem::path& file) {
    std::string secret(trim(readFile(file).value_or("")));
    if (!secret.empty()) return secret;
    secret = toHex(secureRandomBytes(SECRET_BYTES));
    // A secret that was not kept would be a different one at the next start, so this fails
    // instead.
    if (!writePrivateFile(file, secret)) throw std::runtime_error("Cannot write " + file.string());
    return secret;
}

} // namespace

// The data folder is copied, as the secrets are still read from it afterwards.
Deployment Deployment::open(ServerAddress address, std::filesystem::path dataFolder, std::filesystem::path webFolder) {
    return {
        .address = std::move(address),
        .dataFolder = dataFolder,
        .webFolder = std::move(webFolder),
        .requestSalt = secretIn(dataFolder / "request-salt"),
        .wordListKey = secretIn(dataFolder / "word-list-key"),
        .tokenKey = secretIn(dataFolder / "token-key"),
    };
}

Json Deployment::toJson() const {
    const std::string elsewhere = baseUrl() + "elsewhere/";
    return Json::object({
        {"BASE_URL", baseUrl()},
        {"SERVER_IP", address.authority()},
        {"CLIENT_LOGIN_HASH", requestSalt},
        {"XOR_KEY", wordListKey},
        {"FACEBOOK_APP_ID", "sandbox"},
        {"APPLE_APP_ID", "sandbox"},
        {"FACEBOOK_PICTURE_URL", baseUrl() + "social/"},
        {"YOLT_FAN_PAGE", elsewhere + "fan-page"},
        {"VESKO_FAN_PAGE", elsewhere + "fan-page"},
        {"APPLE_STORE_PAGE", elsewhere + "store/"},
        {"GOOGLE_STORE_PAGE", elsewhere + "store/"},
        {"APPLE_REDEEM_PAGE", elsewhere + "redeem"},
        {"GOOGLE_REDEEM_PAGE", elsewhere + "redeem"},
        {"FACEBOOK_REDEEM_PAGE", elsewhere + "redeem"},
    });
}

bool Deployment::isSigned(const std::string& text, std::string_view hash) const {
    return secretsEqual(md5Hex(md5Hex(text + requestSalt) + requestSalt), hash);
}

} // namespace fennimar::server
