#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace fennimar {

/// Keeps one game to a player. The first start listens on a local socket of its user and settings folder; a later
/// start hands its launch link to it and ends, rather than signing the same player in a second time.
class LaunchChannel {
public:
    /// Nothing when a running game has taken the link, which may be empty. Otherwise this game's own channel.
    static std::unique_ptr<LaunchChannel> claim(const std::filesystem::path& settingsFolder, const std::string& link);
    LaunchChannel(const LaunchChannel&) = delete;
    LaunchChannel& operator=(const LaunchChannel&) = delete;
    ~LaunchChannel();

    /// `take` runs on the application's thread, between frames, with each link that a later start hands over.
    void listen(std::function<void(const std::string& link)> take);

private:
    /// -1 when another user's program holds the name, and the game runs without hand-overs.
    explicit LaunchChannel(int socket) : _socket(socket) {}

    int _socket;
    std::jthread _listener;
};

} // namespace fennimar
