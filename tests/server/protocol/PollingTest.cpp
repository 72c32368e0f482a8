/*
 * Opens polling channels from one address until the server answers `BUSY`, then checks that
 * clients elsewhere still get theirs, which shows that the limit belongs to the address and not to
 * the server as a whole.
 */
#include <gmock/gmock.h>

#include "tests/server/support/LocalServer.h"

namespace fennimar::server {
namespace {

/// Asks for a new polling channel, as a client that cannot open a WebSocket does first.
HttpResponse openChannel(LocalServer& local, const std::string& address) {
    return local.answer(
        {.isPost = true, .target = "/game/poll", .body = R"({"first":0,"messages":[]})", .address = address});
}

TEST(Polling, OneClientCannotTakeEveryChannelFromTheOthers) {
    LocalServer local;
    // The bound of 1000 in the loop ends the test even if the server never refuses.
    int opened = 0;
    while (openChannel(local, "203.0.113.9").status == HttpResponse::OK && opened < 1000) ++opened;
    EXPECT_LT(opened, 100) << "one address holds as many channels as it likes";
    EXPECT_EQ(openChannel(local, "203.0.113.9").status, HttpResponse::BUSY);

    for (const std::string address : {"198.51.100.7", "2001:db8::5"}) {
        const HttpResponse answer = openChannel(local, address);
        ASSERT_EQ(answer.status, HttpResponse::OK) << address;
        EXPECT_FALSE(Json::read(answer.body)["channel"].text().empty());
    }
}

} // namespace
} // namespace fennimar::server
