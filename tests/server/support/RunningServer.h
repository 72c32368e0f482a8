#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <sys/types.h>

#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/core/ServerAddress.h"
#include "tests/server/support/TlsClient.h"

namespace fennimar::server {

/// The built server program, started on a free port of 127.0.0.1 with the soft limit of open files that most
/// machines give a process, and stopped with the test. Its clients come from loopback addresses of their choosing,
/// each standing for a machine of its own.
class RunningServer {
public:
    static constexpr int USUAL_FILE_LIMIT = 1'024;

    explicit RunningServer(const std::filesystem::path& dataFolder);
    RunningServer(const RunningServer&) = delete;
    ~RunningServer();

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
    pid_t _process = -1;
    ServerAddress _address;
    std::filesystem::path _authority;
    std::string _salt;
};

} // namespace fennimar::server
