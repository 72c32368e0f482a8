/*
 * Carries web requests over libcurl on one background thread. `send` and `abandon` queue jobs
 * under a lock and wake that thread, whose loop runs the jobs, moves the transfers on, answers the
 * finished ones and sleeps. Only that thread touches the transfers, so the answers are given on it
 * and not on the caller's.
 */
#include "platform/net/CurlTransport.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/core/Text.h"

namespace fennimar {

namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long MAX_CONNECTIONS_PER_HOST = 6;
constexpr int LONGEST_SLEEP_MILLISECONDS = 60'000;
/// Blanks and foreign letters are escaped, as a browser does; the address's own punctuation and escapes stay.
constexpr std::string_view ADDRESS_PUNCTUATION = "-._~:/?#[]@!$&'()*+,;=%";

/// One request, from its options to its response.
class Transfer {
public:
    // Curl is given this object's address for `receive` and `of`, so a transfer must not move once
    // it is built. The worker builds it inside a map, whose elements stay where they are.
    Transfer(WebTransport::Id id, const WebRequest& request, WebTransport::Respond respond,
             const CurlTransport::Settings& settings)
        : _id(id), _respond(std::move(respond)), _sizeLimit(settings.sizeLimit) {
        set(CURLOPT_URL, percentEncode(request.url, ADDRESS_PUNCTUATION).c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeLimit * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
        if (!settings.authorityFile.empty()) set(CURLOPT_CAINFO, settings.authorityFile.c_str());
        if (request.method == WebRequest::Method::POST) setBody(request);
    }

    static Transfer& of(CURL* handle) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
        return *transfer;
    }

    WebTransport::Id id() const { return _id; }
    CURL* handle() const { return _handle.get(); }

    // A write error is read as an answer over the limit, because `receive` refuses bytes for that
    // reason. An HTTP error such as 404 is still `CURLE_OK` and is passed on with its status. The
    // received bytes are moved out, so this may run only once.
    void finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return _respond(WebResponse::failure("The answer is too large"));
        if (result != CURLE_OK) return _respond(WebResponse::failure(curl_easy_strerror(result)));
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        _respond({static_cast<int>(status), std::move(_received)});
    }

private:
    // Curl takes its options as variadic arguments and cannot convert them, so the value must
    // already have the exact type, as in `1L` or a cast to `curl_off_t`.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    // The size is set before the body because curl copies the body at once and would otherwise
    // stop at its first zero byte.
    void setBody(const WebRequest& request) {
        _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        set(CURLOPT_HTTPHEADER, _headers.get());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        // A redirect may send the body again, and a body may hold a token.
        if (toLower(request.url).starts_with("https:")) set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than were offered makes curl end the transfer. With a limit of 1000
        // and 900 received, another 100 still fit, but 101 do not.
        if (transfer._received.size() + count > transfer._sizeLimit) return 0;
        transfer._received.append(bytes, count);
        return count;
    }

    WebTransport::Id _id;
    WebTransport::Respond _respond;
    std::size_t _sizeLimit;
    std::string _received;
    // Curl does not copy the header list. It is declared before the handle so that it is destroyed
    // after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

CURLM* openMulti() {
    CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("The network library cannot be started; check that libcurl is installed.");
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
    return multi;
}

void closeMulti(CURLM* multi) {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

} // namespace

/// The thread that owns every transfer. Other threads reach it only through `submit`.
class CurlTransport::Worker {
public:
    explicit Worker(Settings settings) : _settings(std::move(settings)) {}

    // The wake-up is not lost if the thread is not yet asleep: its next poll then returns at once.
    void submit(std::function<void(Worker&)> job) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        curl_multi_wakeup(_multi.get());
    }

    void start(Id id, const WebRequest& request, Respond respond) {
        // The first `id` is the key, and the second goes to the transfer's constructor.
        Transfer& transfer = _transfers.try_emplace(id, id, request, std::move(respond), _settings).first->second;
        if (curl_multi_add_handle(_multi.get(), transfer.handle()) == CURLM_OK) return;
        // Answers here, since a transfer that was not added would never be reported as finished.
        transfer.finish(CURLE_FAILED_INIT);
        _transfers.erase(id);
    }

    // Does nothing for an unknown id, such as that of a request already answered. The extracted
    // node owns the transfer until its handle has left the multi handle.
    void drop(Id id) {
        if (const auto dropped = _transfers.extract(id))
            curl_multi_remove_handle(_multi.get(), dropped.mapped().handle());
    }

private:
    void run(const std::stop_token& stop) {
        // Without this wake-up, stopping could wait for a whole poll, up to a minute.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        while (!stop.stop_requested()) {
            for (const auto& job : takeJobs()) job(*this);
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            finishTransfers();
            curl_multi_poll(_multi.get(), nullptr, 0, LONGEST_SLEEP_MILLISECONDS, nullptr);
        }
        while (!_transfers.empty()) drop(_transfers.begin()->first);
    }

    // Empties the queue and lets go of the lock before a job runs, so an answer given from a job
    // may call `send` without a deadlock.
    std::vector<std::function<void(Worker&)>> takeJobs() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_jobs, {});
    }

    void finishTransfers() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            Transfer& transfer = Transfer::of(message->easy_handle);
            // The result is read before `drop`, because removing the handle makes the message
            // invalid.
            transfer.finish(message->data.result);
            drop(transfer.id());
        }
    }

    Settings _settings;
    std::unique_ptr<CURLM, decltype(&closeMulti)> _multi{openMulti(), closeMulti};
    std::map<Id, Transfer> _transfers;
    std::mutex _mutex;
    std::vector<std::function<void(Worker&)>> _jobs;
    // Declared last, so that the thread starts when the other members are ready, and is stopped
    // and joined before they are destroyed.
    std::jthread _thread{[this](const std::stop_token& stop) { run(stop); }};
};

CurlTransport::CurlTransport(Settings settings) : _worker(std::make_unique<Worker>(std::move(settings))) {}

// Defaulted here, where `Worker` is a complete type that `std::unique_ptr` can delete.
CurlTransport::~CurlTransport() = default;

void CurlTransport::send(Id id, WebRequest request, Respond respond) {
    _worker->submit([id, request = std::move(request), respond = std::move(respond)](Worker& worker) {
        worker.start(id, request, respond);
    });
}

// Jobs run in the order they were queued, so this finds a request sent just before it. It does not
// wait for the drop, and an answer may still arrive after it returns.
void CurlTransport::abandon(Id id) {
    _worker->submit([id](Worker& worker) { worker.drop(id); });
}

} // namespace fennimar
