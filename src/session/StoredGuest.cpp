#include "session/StoredGuest.h"

#include "platform/core/Json.h"
#include "platform/runtime/storage/Storage.h"
#include "shell/Config.h"

namespace fennimar {

namespace {

constexpr std::string_view FILE_NAME = "user.txt";
/// The record's text follows its length, which is two bytes, the high one first.
constexpr std::size_t LENGTH_SIZE = 2;
constexpr std::size_t MAX_LENGTH = 0xFFFF;

Json unpack(std::string_view bytes) {
    if (bytes.size() < LENGTH_SIZE) return {};
    const std::size_t length = static_cast<unsigned char>(bytes[0]) << 8U | static_cast<unsigned char>(bytes[1]);
    bytes.remove_prefix(LENGTH_SIZE);
    return length <= bytes.size() ? Json::read(bytes.substr(0, length)) : Json();
}

/// An address without the port that it may end with: the same server may listen on another port from one start to the
/// next, as the local one does when its usual port is taken, and still hold the account.
std::string_view hostOf(std::string_view address) {
    if (address.starts_with('[')) return address.substr(0, address.find(']') + 1);
    const std::size_t colon = address.find(':');
    return colon == address.rfind(':') ? address.substr(0, colon) : address;
}

std::string pack(const std::string& text) {
    return std::string{static_cast<char>(text.size() >> 8U), static_cast<char>(text.size() & 0xFFU)} + text;
}

} // namespace

bool StoredGuest::exists() {
    return storage().exists(FILE_NAME);
}

StoredGuest StoredGuest::read() {
    const ProtectedFile file = storage().readProtected(FILE_NAME);
    if (file.status == ProtectedFile::Status::KEY_UNREACHABLE) return {.status = Status::LOCKED};

    const Json record = unpack(file.content);
    const std::string server = record["ip"].text();
    if (!record.isObject() || (!server.empty() && hostOf(server) != hostOf(Config::SERVER_IP))) return {};
    return {Status::ACCEPTED, record["userId"].text(), record["password"].text(), record["isFacebook"].flag()};
}

bool StoredGuest::write(const std::string& userId, const std::string& password) {
    const std::string text =
        Json::object({{"userId", userId}, {"password", password}, {"isFacebook", false}, {"ip", Config::SERVER_IP}})
            .dump();
    return text.size() <= MAX_LENGTH && storage().writeProtected(FILE_NAME, pack(text));
}

void StoredGuest::remove() {
    storage().remove(FILE_NAME);
}

} // namespace fennimar
