/*
 * Guests and members sign in through the web form, and the tests check which account each request
 * reaches and what the refusals say. A guest is known by id and token; a member is known by a
 * secret and may bring a guest's account along, which then becomes the member's own. Repeated
 * requests, wrong tokens, a restart and a change of name are tried against these rules.
 */
#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "server/accounts/LoginGuard.h"
#include "tests/server/support/ServerTest.h"

namespace fennimar::server {
namespace {

using namespace testing;
using SignInTest = ServerTest;

// The id 0 with isnew set asks for a new account. The picture's query is there to be dropped: the
// address is later expected back without it.
Form newGuest(const std::string& name) {
    return {{"id", "0"},
            {"isnew", "1"},
            {"token", "31415926"},
            {"firstname", name},
            {"guestAvatar", "https://local.test:8080/images/guest_avatars/500/avatar_7.png?session=5"}};
}

// The member's id is the first 16 hex digits of the hash of the secret, so the same secret leads
// to the same member each time. A guest of 0 with an empty token brings none along.
Form member(const std::string& secret, AccountId guest, const std::string& guestToken) {
    return {{"id", sha256Hex(secret).substr(0, 16)},
            {"isfb", "true"},
            {"token", secret},
            {"guestId", field(guest)},
            {"guestToken", guestToken}};
}

TEST_F(SignInTest, ARepeatedRequestForANewGuestMakesOneAccountWhoseTokenIsNotStored) {
    const Json first = local.startSession(newGuest("Cleo"));
    EXPECT_EQ(local.startSession(newGuest("Cleo"))["id"], first["id"]);

    // Signing in after the restart shows that the account was saved, though its token must not be
    // found in plain form in any file at the top of the data folder.
    local.killAndRestart();
    EXPECT_TRUE(local.startSession({{"id", first["id"].text()}, {"token", "31415926"}})["success"].flag());
    ScriptedPlayer cleo(local, Guest{first["id"].integer(), "31415926"});
    EXPECT_EQ(cleo.ask("gUA", {{"target_dbid", first["id"]}}, "rUA").text(3),
              "https://local.test:8080/images/guest_avatars/500/avatar_7.png");
    for (const auto& file : std::filesystem::directory_iterator(local.context().deployment.dataFolder)) {
        EXPECT_FALSE(contains(readFile(file).value(), "31415926")) << file;
    }
}

TEST_F(SignInTest, ASessionNeedsTheHashTheTokenAndAProperName) {
    const Form withoutHash{{"id", field(ann.id)}, {"token", ann.token}, {"rtime", "1"}};
    // This form is posted directly, without its hash, and gets code 1. The id 42 gets code 2, and
    // a token that does not fit its id gets code 3, for guests and members alike.
    EXPECT_EQ(Json::read(local.post("mobile/start_session.php", withoutHash).body)["code"].integer(), 1);
    EXPECT_EQ(local.startSession({{"id", "42"}, {"token", ann.token}})["code"].integer(), 2);
    EXPECT_EQ(local.startSession({{"id", field(ann.id)}, {"token", bob.token}})["code"].integer(), 3);
    EXPECT_EQ(local.startSession({{"id", "0123456789abcdef"}, {"isfb", "1"}, {"token", "guess"}})["code"].integer(), 3);
    // One name is empty, one holds the semicolon that separates fields in replies, one is too long
    // with 13 characters and one is a swear word.
    for (const char* name : {"", "a;b", "ThirteenChars", "ShitHappens"}) {
        EXPECT_FALSE(local.startSession(newGuest(name))["success"].flag()) << name;
    }
}

TEST_F(SignInTest, AGuestsAccountGoesOnlyToAMemberWhoHoldsItsToken) {
    // Naming Ann's guest without her token still signs the member in, but to another account.
    EXPECT_NE(local.startSession(member("thief", ann.id, ""))["id"].integer(), ann.id);

    const Json converted = local.startSession(member("ann's", ann.id, ann.token));
    EXPECT_EQ(converted["id"].integer(), ann.id);
    // Once converted, the account no longer opens with the guest's token; the game connection
    // takes the token from the member's answer instead.
    EXPECT_FALSE(local.startSession({{"id", field(ann.id)}, {"token", ann.token}})["success"].flag());
    EXPECT_THAT(ScriptedPlayer(local, Guest{ann.id, converted["token"].text()}).replies("logOK"), SizeIs(1));
    // A member who has an account keeps it: bringing Bob's guest along, even with the right token,
    // does not move Ann to Bob's.
    EXPECT_EQ(local.startSession(member("ann's", bob.id, bob.token))["id"].integer(), ann.id);
}

TEST_F(SignInTest, AMemberIsHeldBackWithTheGuestThatItBringsAndNeverForSigningInAlone) {
    const AccountId carol = local.startSession(member("carol's", 0, ""))["id"].integer();
    for (int again = 0; again < 20; ++again) {
        ASSERT_EQ(local.startSession(member("carol's", carol, ""))["id"].integer(), carol) << again;
    }

    // The loop runs one guess past the free tries, so the next attempt meets a wait even though
    // its token is right.
    for (int guess = 0; guess <= LoginGuard::ACCOUNT_FROM_ADDRESS.freeTries; ++guess) {
        local.startSession({{"id", field(ann.id)}, {"token", field(1'000'000 + guess)}});
    }
    EXPECT_EQ(local.startSession(member("ann's", ann.id, ann.token))["code"].integer(), 10)
        << "a member made without the guest would cost the player the guest";
    local.advance(LoginGuard::ACCOUNT_FROM_ADDRESS.firstWait);
    EXPECT_EQ(local.startSession(member("ann's", ann.id, ann.token))["id"].integer(), ann.id);
}

TEST_F(SignInTest, OnlyItsOwnerChangesAnAccountsNameAndOnlyToAStockPicture) {
    // The request names Ann's account whoever sends it, so only the token decides whether it is
    // allowed. The body is 1 for a change made and 0 for one refused.
    const auto change = [&](const std::string& token, const char* name, const char* value) {
        return local
            .post("mobile/set_guest_details.php", {{"userid", field(ann.id)}, {"access_token", token}, {name, value}})
            .body;
    };
    EXPECT_EQ(change(bob.token, "first_name", "Loser"), "0");
    EXPECT_EQ(change(ann.token, "picture_url", "https://evil.test/tracker.png"), "0");
    EXPECT_EQ(change(ann.token, "first_name", "Annie"), "1");
    EXPECT_EQ(bob.messages("userVars").back()["vars"]["realName"].text(), "Annie");
    EXPECT_EQ(bob.ask("gPPN", {{"target_dbid", field(ann.id)}}, "rPPN").text(3), "Annie");
}

} // namespace
} // namespace fennimar::server
