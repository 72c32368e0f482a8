/*
 * Runs the built server as a child process and gives tests TLS connections to it. A start forks,
 * waits until the log says that the program listens, and then reads the address, the certificate
 * file and the signing salt from the deployment file, since the port is not known earlier. The
 * process id doubles as the state: above zero a child is running or still to be waited for, and -1
 * means none. Stopping and starting again keeps the data folder and the options but reads those
 * three values afresh.
 */
#include "tests/server/support/RunningServer.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Digest.h"
#include "platform/core/Files.h"

namespace fennimar::server {
namespace {

constexpr auto START_LIMIT = std::chrono::seconds(60);

/// In the child, between fork and exec: nothing here may take a lock.
[[noreturn]] void becomeServer(char* const* arguments, const char* log) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Lowers the soft limit alone and never asks for more than the hard one, which setrlimit would
    // refuse: under a hard limit of 512 the result is 512, not 1,024.
    limit.rlim_cur = std::min<rlim_t>(RunningServer::USUAL_FILE_LIMIT, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
    // Both streams share the log that output() reads. execv returns only on failure, and _exit
    // then ends the child without running the exit handlers or flushing the buffers it inherited
    // from the test.
    const int output = ::open(log, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::execv(arguments[0], arguments);
    ::_exit(127);
}

} // namespace

RunningServer::RunningServer(std::filesystem::path dataFolder, std::vector<std::string> options)
    : _dataFolder(std::move(dataFolder)),
      _options(std::move(options)),
      _log(_dataFolder.parent_path() / (_dataFolder.filename().string() + ".log")) {
    // If this throws, the destructor does not run, so start() itself has to clear away a child
    // that failed to come up.
    start();
}

RunningServer::~RunningServer() {
    stop(SIGTERM);
}

void RunningServer::start() {
    if (_process > 0) throw std::logic_error("The server runs already");
    // Port 0 in the arguments lets the system pick a free port, so servers of several tests can
    // run side by side.
    std::vector<std::string> arguments{(programFolder() / "fennimar-server").string(), "--data", _dataFolder.string(),
                                       "--listen", "127.0.0.1:0"};
    arguments.insert(arguments.end(), _options.begin(), _options.end());
    // These pointers lead into the strings above, so the list is built once no more arguments will
    // be added. It is also built before the fork, because allocating memory in the child could
    // take a lock. execv needs the null at the end.
    std::vector<char*> argumentList;
    for (std::string& argument : arguments) argumentList.push_back(argument.data());
    argumentList.push_back(nullptr);
    const std::string log = _log.string();
    // What the last run printed must not pass for this one's start.
    std::filesystem::remove(_log);
    _process = ::fork();
    if (_process == 0) becomeServer(argumentList.data(), log.c_str());
    if (_process < 0) throw std::runtime_error("Cannot start the server");

    const auto limit = std::chrono::steady_clock::now() + START_LIMIT;
    while (output().find("listening on ") == std::string::npos) {
        int status = 0;
        // Without this look at the child, a program that failed at once would cost the whole
        // minute of waiting. The call also reaps it, so the id is cleared and no later stop() can
        // signal it.
        if (::waitpid(_process, &status, WNOHANG) == _process) {
            _process = -1;
            throw std::runtime_error("The server ended as it started: " + output());
        }
        if (std::chrono::steady_clock::now() > limit) {
            stop(SIGKILL);
            throw std::runtime_error("The server did not start: " + output());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Written before the program says that it listens, and anew at each start.
    const Json deployment = Json::read(readFile(_dataFolder / "deployment.json").value_or(""));
    _address = ServerAddress::parse(deployment["SERVER_IP"].text(), 0);
    _authority = deployment["CA_FILE"].text();
    _salt = deployment["CLIENT_LOGIN_HASH"].text();
}

int RunningServer::stop(int signal) {
    // The id is given up as the child is awaited, so the destructor finds nothing to do after an
    // explicit stop and cannot signal a process that has since received the same number.
    if (_process <= 0) return -1;
    ::kill(_process, signal);
    int status = 0;
    ::waitpid(std::exchange(_process, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string RunningServer::output() const {
    return readFile(_log).value_or("");
}

int RunningServer::openFiles() const {
    std::error_code gone;
    // Linux lists one entry here for each open descriptor. A folder that cannot be opened, as when
    // no server runs, counts as 0.
    const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", _process), gone);
    return gone ? 0 : static_cast<int>(std::distance(files, std::filesystem::directory_iterator()));
}

std::unique_ptr<TlsClient> RunningServer::connect(const std::string& from) const {
    return std::make_unique<TlsClient>(_address, _authority, from);
}

Json RunningServer::startSession(const std::string& from, Form form) const {
    // The time is a constant, and the "&1&" in the signed text has to match it. The salt is the
    // one this server wrote at its last start.
    form.set("rtime", "1");
    const std::string signedText = form.text("id") + "&" + form.text("token") + "&1&";
    form.set("hash", md5Hex(md5Hex(signedText + _salt) + _salt));
    return Json::read(connect(from)->post("/mobile/start_session.php", form.encode()).body);
}

Json RunningServer::signUp(const std::string& from, const std::string& name, const std::string& token) const {
    return startSession(from, {{"id", "0"}, {"isfb", "0"}, {"isnew", "1"}, {"token", token}, {"firstname", name}});
}

Json RunningServer::signIn(const std::string& from, const std::string& id, const std::string& token) const {
    return startSession(from, {{"id", id}, {"isfb", "0"}, {"token", token}});
}

Json RunningServer::logIn(const std::string& from, const std::string& id, const std::string& token) const {
    const auto game = connect(from);
    game->openGame();
    game->send(Json::object({{"op", "login"}, {"zone", "London"}, {"user", id}, {"password", token}}));
    // Passes over whatever else arrives before the verdict. If the connection ends first, the
    // result is an empty value; a silence longer than the client's limit throws from receive().
    // The connection closes on return.
    while (const auto message = game->receive()) {
        const std::string name = (*message)["fields"].at(0).text();
        if (name == "logOK" || name == "logKO") return *message;
    }
    return {};
}

} // namespace fennimar::server
