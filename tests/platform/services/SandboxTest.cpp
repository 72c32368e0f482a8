/*
 * Checks what the sandbox services remember when the device restarts: the social network its
 * member, and the store the purchases that were not finished. The tests call powerOn() between two
 * steps to play the restart, then ask the services again.
 */
#include "platform/services/SandboxSocialNetwork.h"
#include "platform/services/SandboxStore.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {
namespace {

class SandboxTest : public OnlineTest {
protected:
    SandboxTest() : OnlineTest(TABLET) {}

    /// The account that the local server gives the member.
    server::AccountId signIn() {
        std::string id;
        socialNetwork().logInWithReadPermissions({"email"}, nullptr);
        socialNetwork().graphRequest("/me", {{"fields", "id"}}, [&](const Json& me) { id = me["id"].text(); });
        // The answer to the request fills the id, so a frame has to pass before it is sent to the
        // server.
        nextFrame();
        const std::string token = socialNetwork().accessToken().value().text;
        return local.startSession({{"id", id}, {"isfb", "1"}, {"token", token}})["id"].integer();
    }
};

TEST_F(SandboxTest, ADeviceIsTheSameMemberAfterLoggingOutAndRestarting) {
    const server::AccountId first = signIn();
    EXPECT_NE(first, 0);
    socialNetwork().logOut();
    powerOn(TABLET);
    EXPECT_FALSE(socialNetwork().accessToken());
    EXPECT_EQ(signIn(), first);
}

TEST_F(SandboxTest, APurchaseComesBackAfterARestartUntilItIsFinished) {
    store().purchase("chips_100k.99");
    store().purchase("no price");
    powerOn(TABLET);

    std::vector<std::string> pending;
    // Listening comes before initialise(), which brings the unfinished purchases back.
    store().listen(store(), Store::PURCHASE_SUCCESSFUL, [&](const std::string& text) { pending.push_back(text); });
    store().initialise("", false);
    nextFrame();
    // Two were bought, but the product without a price in its name does not come back.
    ASSERT_EQ(pending.size(), 1U);

    store().finishPurchase("chips_100k.99", Json::object({{"receipt", pending.front()}}).dump());
    EXPECT_THAT(as<SandboxStore>(&store())->unfinishedPurchases(), testing::IsEmpty());
}

} // namespace
} // namespace fennimar
