#pragma once

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/core/ServerAddress.h"
#include "tests/server/support/TlsClient.h"

namespace fennimar::server {

/// The built server program, started on a free port of 127.0.0.1 with the soft limit of open files that most
/// machines give a process, and stopped with the test. Its clients come from loopback addresses of their choosing,
/// each standing for a machine of its own. What it prints goes to a file beside its data folder.
class RunningServer {
public:
    static constexpr int USUAL_FILE_LIMIT = 1'024;

    /// Starts it on that folder, with options of the program's own, such as {"--speed", "20"}.
    explicit RunningServer(std::filesystem::path dataFolder, std::vector<std::string> options = {});
    RunningServer(const RunningServer&) = delete;
    ~RunningServer();

    /// Starts it again on the same folder and with the same options, once it has stopped.
    void start();
    /// Sends it that signal and waits for its end: its exit status, or -1 when a signal ended it or none ran.
    int stop(int signal = SIGTERM);
    /// All it has printed, on either stream, since it last started.
    std::string output() const;

    const ServerAddress& address() const { return _address; }
    /// How many files and connections the program holds open.
    int openFiles() const;
    std::unique_ptr<TlsClient> connect(const std::string& from) const;

    /// Posts start_session from that address, signed as the client signs it.
    Json startSession(const std::string& from, Form form) const;
    /// A new guest's answer.
    Json signUp(const std::string& from, const std::string& name, const std::string& token) const;
    /// A guest's return.
    Json signIn(const std::string& from, const std::string& id, const std::string& token) const;
    /// The reply to a zone login over a game connection of its own: "logOK" or "logKO".
    Json logIn(const std::string& from, const std::string& id, const std::string& token) const;

private:
    std::filesystem::path _dataFolder;
    std::vector<std::string> _options;
    std::filesystem::path _log;
    pid_t _process = -1;
    ServerAddress _address;
    std::filesystem::path _authority;
    std::string _salt;
};

} // namespace fennimar::server
