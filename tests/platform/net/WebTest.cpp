/*
 * Checks how Web hands back the outcome of a request, first over transports that answer from
 * memory, then with CurlTransport over loopback to a socket that the test serves by hand. Answers
 * and errors go into one list, ends, in the order they are delivered, and they get there when the
 * test calls deliver(), directly or through nextEnd(). A network test therefore starts a request,
 * lets serve() answer it on the same thread, and then asks nextEnd() for the outcome. That works
 * because curl's side goes on without the test's thread.
 */
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/time.h>
#include <unistd.h>

#include "platform/net/CurlTransport.h"
#include "platform/net/Web.h"
#include "platform/runtime/DeliveryQueue.h"
#include "tests/support/ScriptedWeb.h"

namespace fennimar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class WebTest : public testing::Test {
protected:
    // Drops the Web that the test made, so that the next test starts with its own.
    ~WebTest() override { Instances::clear(); }

    WebCall::OnAnswer onAnswer() {
        return [this](const std::string& body) { ends.push_back(body); };
    }
    WebCall::OnError onError() {
        return [this](const WebError& error) { ends.push_back(fmt::format("error {}: {}", error.status, error.text)); };
    }

    std::vector<std::string> ends;
};

TEST_F(WebTest, ARequestEndsOnceAndNeverInsideTheCallThatMadeIt) {
    // Answers twice and from within send(), the two things that Web has to shield its callers
    // from.
    struct Stutterer : WebTransport {
        void send(Id, WebRequest, Respond respond) override {
            respond({200, "first"});
            respond({500, "second"});
        }
    };
    make<Web>(std::make_shared<Stutterer>());
    web().get("https://a.test/", onAnswer(), onError());
    // The transport would have answered this with "first" too, so the error shows that Web refuses
    // the address before the transport sees it.
    web().get("file:///etc/passwd", onAnswer(), onError());
    EXPECT_THAT(ends, IsEmpty());

    deliveries().deliver();
    EXPECT_THAT(ends, ElementsAre("first", StartsWith("error 0: Only http")));
}

TEST_F(WebTest, AnAnswerIsDroppedWhenItsCallIsCancelledOrItsAskerIsGone) {
    const auto site = std::make_shared<ScriptedWeb>();
    site->answer("a.test", "answer");
    make<Web>(site);
    struct Asker : Object {
        std::string heard;
        void hear(const std::string& body) { heard = body; }
    };
    auto asker = make<Asker>();
    web().get("https://a.test/", asker->guarded(&Asker::hear));
    web().get("https://a.test/", onAnswer(), onError())->dispose();
    asker = nullptr;
    // Runs before the delivery, so that the asker is gone by the time its answer is due.
    Object::collect();

    deliveries().deliver();
    EXPECT_THAT(ends, IsEmpty());
}

/// Requests through the real network stack to a socket that the test itself answers.
class CurlTest : public WebTest {
protected:
    // Shared by each wait below. Keep it at whole seconds and at least 1,000: serve() divides it
    // down to seconds, and a receive timeout of zero means waiting without end.
    static constexpr int LIMIT_MS = 5'000;

    CurlTest() {
        // The port is left at zero, so the system picks a free one, and getsockname() writes it
        // back into address for the url. Once listen() has succeeded the system completes
        // connections by itself, so a request may start before serve() is called.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(::bind(_listener, generic, size) == 0 && ::listen(_listener, 4) == 0 &&
                    ::getsockname(_listener, generic, &size) == 0);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~CurlTest() override { ::close(_listener); }

    static void connect(CurlTransport::Settings settings) {
        make<Web>(std::make_shared<CurlTransport>(std::move(settings)));
    }

    /// Answers the next request once it has arrived up to `ending`, and returns it; or fails when it has not come
    /// within a few seconds.
    std::string serve(const std::string& head, const std::string& body = "",
                      std::string_view ending = "\r\n\r\n") const {
        pollfd waiting{.fd = _listener, .events = POLLIN};
        if (::poll(&waiting, 1, LIMIT_MS) != 1) {
            ADD_FAILURE() << "No request came within " << LIMIT_MS << " ms";
            return {};
        }
        const int peer = ::accept(_listener, nullptr, nullptr);
        const timeval limit{.tv_sec = LIMIT_MS / 1000};
        ::setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::string request;
        // Reads byte by byte so as to stop exactly at the ending. A closed connection or the
        // timeout makes read() return something other than 1 and ends the loop as well.
        for (char byte = 0; !request.ends_with(ending) && ::read(peer, &byte, 1) == 1;) request += byte;
        if (!request.ends_with(ending)) ADD_FAILURE() << "The request did not come up to its end: " << request;
        // The head may bring header lines of its own after the status, as the redirects do. No
        // length is given, so the body ends where the connection closes, and each further request
        // needs another serve(). MSG_NOSIGNAL keeps a client that has already hung up from ending
        // the test process with a signal.
        const auto answer = fmt::format("HTTP/1.1 {}\r\nConnection: close\r\n\r\n{}", head, body);
        ::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(peer);
        return request;
    }

    /// The answer or error that ends the next request, or a failure when none has come within a few seconds.
    std::string nextEnd() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(LIMIT_MS);
        while (ends.empty()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "Neither an answer nor an error came within " << LIMIT_MS << " ms";
                return "nothing";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            deliveries().deliver();
        }
        // Empties the list, so that the next call waits for a new outcome. Returning by value
        // copies the text before the temporary list is destroyed.
        return std::exchange(ends, {}).front();
    }

    std::string url;

private:
    int _listener = ::socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(CurlTest, PostsFormsAndRawBodies) {
    connect({});
    web().postForm(url + "start.php", {{"name", "a&b"}, {"id", "7"}}, onAnswer(), onError());
    // Reads on to the form's last field, as the default ending would stop at the blank line before
    // the body.
    const std::string form = serve("200 OK", "welcome", "id=7");
    EXPECT_THAT(form, StartsWith("POST /start.php"));
    EXPECT_THAT(form, HasSubstr("application/x-www-form-urlencoded\r\n"));
    EXPECT_THAT(form, HasSubstr("\r\n\r\nname=a%26b&id=7"));
    EXPECT_EQ(nextEnd(), "welcome");

    // The length is given because the second byte is zero, where a plain C string would end.
    const std::string picture("\xff\0end", 5);
    // The space must become %20, while the %21 that is already escaped must not be escaped again.
    web().post(url + "upload.php?filename=a b%21.jpg", "application/octet-stream", picture, onAnswer(), onError());
    EXPECT_THAT(serve("200 OK", "stored", picture), StartsWith("POST /upload.php?filename=a%20b%21.jpg "));
    EXPECT_EQ(nextEnd(), "stored");
}

TEST_F(CurlTest, FollowsARedirectOnlyToAWebAddress) {
    connect({});
    web().get(url, onAnswer(), onError());
    serve("302 Found\r\nLocation: /moved");
    EXPECT_THAT(serve("200 OK", "here"), StartsWith("GET /moved"));
    EXPECT_EQ(nextEnd(), "here");

    web().get(url, onAnswer(), onError());
    serve("302 Found\r\nLocation: ftp://127.0.0.1:1/");
    EXPECT_EQ(nextEnd(), "error 0: Unsupported protocol");
}

TEST_F(CurlTest, AnErrorStatusAndAnOversizedAnswerAreErrors) {
    connect({.sizeLimit = 100});
    web().get(url, onAnswer(), onError());
    serve("503 Service Unavailable", "a page");
    EXPECT_THAT(nextEnd(), StartsWith("error 503"));

    web().get(url, onAnswer(), onError());
    // One byte over the limit of 100; the error has status 0 although the server said 200.
    serve("200 OK", std::string(101, 'x'));
    EXPECT_EQ(nextEnd(), "error 0: The answer is too large");
}

TEST_F(CurlTest, ASilentServerRunsIntoTheTimeLimit) {
    // Nobody calls serve() here: the system accepts the connection, no answer follows, and the
    // limit of 50 ms ends the request.
    connect({.timeLimit = 0.05});
    web().get(url, onAnswer(), onError());
    EXPECT_THAT(nextEnd(), StartsWith("error 0: Timeout"));
}

} // namespace
} // namespace fennimar
