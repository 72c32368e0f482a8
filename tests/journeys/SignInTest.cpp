/*
 * Plays the way from the splash through the gate and the login into the lobby by tapping and
 * typing, and checks the outcome on the screen, in the local server's accounts and in the client's
 * storage. Web requests are scripted, failed or counted by path through site, while
 * ignoredCommands, refusesSockets and cutLink() disturb the game connection. Stored guests and
 * scripted failures are mostly set up before start(), because with a stored guest the client goes
 * through gate and login without a tap. A scripted path is handed back with restore(), after which
 * the same button that led to an error leads in.
 */
#include "lobby/State_Lobby.h"
#include "platform/core/Json.h"
#include "platform/core/Trace.h"
#include "platform/kit/Button.h"
#include "platform/runtime/storage/Storage.h"
#include "platform/services/SandboxSocialNetwork.h"
#include "session/ServerConnection.h"
#include "session/SessionManager.h"
#include "session/StoredGuest.h"
#include "session/UserData.h"
#include "session/signin/Popup_GuestLogin.h"
#include "session/states/State_Connect.h"
#include "shell/Config.h"
#include "shell/StateManager.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {
namespace {

constexpr const char* GATE = "check_logins.php";
constexpr const char* SESSION = "start_session.php";
constexpr const char* LOGIN_FAILED = "Login failed, please try again.";
constexpr const char* CONNECTION_LOST = "System Connection Lost";

// Collects trace lines for as long as it lives. The order of the members matters: text must exist
// before earlier installs the sink that appends to it, and the destructor's body puts the earlier
// sink back before text is destroyed. The sink holds this, so the object has to stay where it was
// made.
struct TraceLog {
    ~TraceLog() { setTraceSink(earlier); }

    std::string text;
    TraceSink earlier = setTraceSink([this](std::string_view line) { text += line; });
};

class SignIn : public OnlineTest {
protected:
    explicit SignIn(const DeviceProfile& device = DESKTOP) : OnlineTest(device) {
        ignoredCommands = {"gDC", "cMB", "gSGAD"};
    }

    static bool isInLobby() { return StateManager::Instance().currentState<State_Lobby>() != nullptr; }

    // The lobby state can be current before the requests it makes on entry are answered, so a
    // further second passes before a test looks at the result.
    void waitForLobby(Where where = Where::current()) {
        waitUntil(isInLobby, USUAL_WAIT, where);
        wait(1);
    }

    void waitAndTap(std::string_view text, Where where = Where::current()) {
        waitFor(text, USUAL_WAIT, where);
        tap(text, where);
    }

    void enterName(std::string_view name) {
        waitAndTap("Guest");
        tap("Enter Name...");
        type(name);
    }

    void replaceName(std::string_view name) {
        key("ctrl+a");
        type(name);
    }

    /// Gives a request that was scripted back to the server.
    void restore(const std::string& path) {
        // The handler runs long after this call, so it keeps its own copy of path. It passes on
        // the body of the local server's answer but sends status 200 with it whatever status the
        // server chose.
        site.answerWith(path, [this, path](const WebRequest& request) {
            return WebResponse{200, local.answer({true, "/mobile/" + path, request.body}).body};
        });
    }
};

// The same fixture with the phone profile, on which the tests use a sandbox social network whose
// answer they choose themselves.
class SignInOnPhone : public SignIn {
protected:
    SignInOnPhone() : SignIn(PHONE) {}

    static SandboxSocialNetwork& network() { return *as<SandboxSocialNetwork>(&socialNetwork()); }

    // Starts a conversion without going through the lobby's own buttons. The guest's session is
    // closed first, and the flag is set before the switch so that State_Connect finds it on entry.
    static void convertGuest() {
        SessionManager::Instance().closeExistingUserSession(false, true);
        SessionManager::Instance().setTransitioningToFacebook(true);
        StateManager::Instance().switchState(make<State_Connect>());
    }
};

TEST_F(SignIn, TheSplashStaysThreeSecondsAndTheDesktopOffersOnlyAGuestAWayIn) {
    start();
    // With the 0.5 seconds allowed below, the splash has to end between 2.9 and 3.4 seconds after
    // the start, and the gate must not be asked before that.
    wait(2.9);
    EXPECT_TRUE(sees("Loading_Screen_V2"));
    EXPECT_EQ(site.count(GATE), 0);

    waitFor("Facebook Login", 0.5);
    // The search finds the label, and the button is its parent. The tap that follows shows that
    // the disabled button also does nothing: the choice stays open and no session is requested.
    EXPECT_FALSE(as<Button>(screen().find("Facebook Login")->object->parent())->isEnabled());
    tap("Facebook Login");
    wait(1);
    EXPECT_TRUE(sees("Guest"));
    EXPECT_EQ(site.count(SESSION), 0);
}

TEST_F(SignInOnPhone, ANewGuestPicksNameAndPictureAndIsTheSamePlayerAfterARestartOfBothPrograms) {
    start();
    enterName("Maria_7");
    key("enter");
    waitFor("avatar_3.png");
    tap("avatar_3.png");
    tap("Select Avatar");
    waitForLobby();

    const server::Account account = ownAccount();
    EXPECT_EQ(account.name, "Maria_7");
    EXPECT_EQ(account.avatar, 3);
    EXPECT_EQ(UserData::Instance().chipCount(), account.chips);
    EXPECT_EQ(site.lastForm(SESSION).text("platform"), "android");
    EXPECT_EQ(sent("gDC").size(), 1U);
    const std::string token = site.lastForm(SESSION).text("token");
    EXPECT_THAT(token, testing::MatchesRegex("[0-9]{7,9}"));
    // The token that went to the server must not be readable in the stored file.
    EXPECT_THAT(storage().read("user.txt").value(), testing::Not(testing::HasSubstr(token)));

    // With both programs stopped, the account can only come back from what the server saved and
    // the guest only from what the client stored. The last session form then belongs to the second
    // start, so a missing isnew shows that no new account was asked for.
    local.killAndRestart();
    restart();
    waitForLobby();
    EXPECT_EQ(ownId(), account.id);
    EXPECT_EQ(UserData::Instance().userName(), "Maria_7");
    EXPECT_FALSE(site.lastForm(SESSION).has("isnew"));
}

TEST_F(SignIn, ABadNameIsExplainedAndGoesNoFurther) {
    const char* const malformed = "Name can only contain alphanumeric characters and underscores.";
    const char* const rude = "You can not use inappropriate language. Please try again.";
    start();
    enterName("Ann");
    // Only the first element names std::pair, and the list's element type is deduced from it; the
    // bare braces after it are converted to that type. The error has to show as soon as the name
    // is typed, before OK is tapped.
    for (const auto& [name, error] :
         {std::pair{"a-b", malformed}, {"Zoë", malformed}, {"a  b ", malformed}, {"xBastardx", rude}}) {
        SCOPED_TRACE(name);
        replaceName(name);
        EXPECT_TRUE(sees(error));
    }
    tap("OK");
    EXPECT_FALSE(sees("Select Avatar"));

    // The field is found by the text it shows, here the name that was just refused. The new name
    // has 13 characters and the field keeps 12, hence "Thirteen_lon" at the end.
    tap("xBastardx");
    replaceName("Thirteen_long");
    EXPECT_FALSE(sees(rude));
    tap("OK");
    waitFor("Select Avatar");
    tap("Cancel");
    EXPECT_FALSE(sees("Select Avatar"));
    EXPECT_TRUE(sees("Thirteen_lon"));
}

TEST_F(SignIn, ASignUpCannotBeCancelledWhileItRunsAndRetryFindsTheAccountThatItMade) {
    // The session request stays unscripted, so the web server still makes the account, while both
    // ways into the game are blocked. The sign-up thus fails halfway, within the 31 seconds
    // allowed below, and Retry has to log in to the account that already exists.
    refusesSockets = true;
    site.hold("game/poll");
    start();
    enterName("Ann");
    tap("OK");
    waitAndTap("Select Avatar");
    tap("Cancel");
    EXPECT_TRUE(sees("Select Avatar"));

    waitFor(LOGIN_FAILED, 31);
    refusesSockets = false;
    tap("Retry");
    waitForLobby();
    EXPECT_EQ(ownAccount().name, "Ann");
}

TEST_F(SignIn, AGuestIsRenamedOnlyWhenTheServerAgrees) {
    enterLobby("Ann");
    bool closed = false;
    const auto popup = make<Popup_GuestLogin>();
    popup->setEditingGuestName(true);
    popup->setOnCloseCallback([&] { closed = true; });
    PopupManager::Instance().push(popup);
    tap("Ann");
    replaceName("Bea");

    // A refusal must leave the popup open and the name unchanged on the client. Only after
    // restore() does the same tap reach the server, close the popup and change the name on both
    // sides.
    site.answer("set_guest_details.php", "0");
    tap("OK");
    wait(1);
    EXPECT_FALSE(closed);
    EXPECT_EQ(UserData::Instance().userName(), "Ann");

    restore("set_guest_details.php");
    tap("OK");
    wait(1);
    EXPECT_TRUE(closed && popup->isDisposed());
    EXPECT_EQ(UserData::Instance().userName(), "Bea");
    EXPECT_EQ(ownAccount().name, "Bea");
}

TEST_F(SignIn, EachAnswerOfTheGateLeadsToItsScreen) {
    // The first and the last answer carry the same version and differ only in success, so a
    // refusal has to win over an outdated version. The update case stands last because the tap
    // after the loop needs its screen.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"success":false,"version":"999.0.0"})", "MAINTENANCE IN PROGRESS"},
        {"<html>Welcome to the hotel's network</html>", "NO CONNECTION"},
        {"", "Guest"},
        {R"({"success":true,"version":"999.0.0"})", "UPDATE REQUIRED"},
    };
    for (const auto& [answer, screenText] : cases) {
        site.answer(GATE, answer);
        restart();
        waitFor(screenText);
    }
    tap("Update");
    EXPECT_THAT(recorded.openedAddresses, testing::ElementsAre(Config::GOOGLE_STORE_PAGE + Config::APP_ID()));
    EXPECT_TRUE(sees("UPDATE REQUIRED"));
}

TEST_F(SignIn, OfflineAtTheGateReconnectLeadsIn) {
    storeGuest();
    site.fail(GATE);
    start();
    waitFor("NO CONNECTION");
    restore(GATE);
    tap("Reconnect");
    waitForLobby();
}

TEST_F(SignIn, AnOutageIsTriedFourTimesAndCancelKeepsTheGuestAndTheSettings) {
    const auto guest = storeGuest();
    // A value that differs from the default serves as a marker: if the settings were wiped along
    // with a login error, sound would be on again at the end.
    storage().settings(Config::SHARED_OBJECT).set("soundEnabled", false);
    site.fail(SESSION);
    start();
    waitFor(LOGIN_FAILED);

    std::set<std::string> hashes;
    // Four requests with four different hashes show that each try is signed anew instead of the
    // first request being sent again.
    for (const WebRequest& request : site.requests(SESSION)) hashes.insert(Form::decode(request.body).text("hash"));
    EXPECT_EQ(site.count(SESSION), 4);
    EXPECT_EQ(hashes.size(), 4U);

    // Cancel goes back through the gate, which tries the stored guest again, so each unusable
    // answer brings the same error back. The check is an ASSERT because the next round needs that
    // error's Cancel button.
    for (const char* answer : {"junk", "{}", R"({"success":true})", R"({"success":false,"code":1})"}) {
        site.answer(SESSION, answer);
        tap("Cancel");
        wait(1);
        ASSERT_TRUE(sees(LOGIN_FAILED)) << answer;
    }
    restore(SESSION);
    tap("Cancel");
    waitForLobby();
    EXPECT_EQ(ownId(), guest.id);
    EXPECT_FALSE(UserData::Instance().soundEnabled());
}

TEST_F(SignIn, AGuestWhomTheWebServerRefusesIsForgottenAtCancel) {
    // storeGuest() leaves the client with a token, and the server's copy is then replaced, so the
    // two no longer match. The guest is kept while the error shows and forgotten only at Cancel,
    // which leads to the sign-in screen instead of another try.
    local.context().credentials.set(storeGuest().id, "another token");
    start();
    waitFor(LOGIN_FAILED);
    EXPECT_TRUE(StoredGuest::exists());
    tap("Cancel");
    waitFor("Facebook Login");
}

TEST_F(SignIn, AGuestHeldBackAfterOthersGuessedIsToldHowLongToWaitAndKeptAtCancel) {
    const auto guest = storeGuest();
    storage().settings(Config::SHARED_OBJECT).set("soundEnabled", false);
    // Somebody guesses at the guest's token, as fast as the server hears them, until each try waits over a minute.
    for (int guess = 0;; ++guess) {
        // The server's scheduler counts in seconds and the manual clock in milliseconds, so the
        // scheduler is brought up to the clock before each guess. The loop leaves without
        // advancing past the last wait, so the guest's own login below runs into a block of more
        // than 60 seconds.
        local.context().scheduler.advanceTo(manualTime.epochMilliseconds() / 1000.0);
        const double wait =
            local.startSession({{"id", server::field(guest.id)}, {"token", server::field(2'718'281 + guess)}})["wait"]
                .number();
        if (wait > server::MINUTE) break;
        manualTime.advance(wait);
    }
    start();
    waitFor("PLEASE WAIT");
    EXPECT_TRUE(sees("please try again in 2 minutes."));
    EXPECT_FALSE(sees(LOGIN_FAILED));

    tap("Cancel");
    waitFor("PLEASE WAIT");
    EXPECT_TRUE(StoredGuest::exists()) << "the gate tries the same guest again";
    // Two minutes cover the wait that the notice announced, after which the same guest gets in
    // with the settings intact.
    wait(2 * server::MINUTE);
    tap("Retry");
    waitForLobby();
    EXPECT_EQ(ownId(), guest.id);
    EXPECT_FALSE(UserData::Instance().soundEnabled());
}

TEST_F(SignIn, CredentialsThatAreDamagedOrOfAnotherServerAreDeletedUnsent) {
    const std::string foreign = R"({"userId":"7","password":"1234567","ip":"elsewhere.test"})";
    // A stored record begins with its length in two bytes, high byte first: the foreign record has
    // 57 characters, so its prefix is 0 and 57. The second content announces 0xFFFF, or 65535,
    // characters but only two follow. The braces matter, since std::string('\0', c) with
    // parentheses would mean no copies of c.
    for (const std::string& content :
         {std::string{'\0', static_cast<char>(foreign.size())} + foreign, std::string("\xFF\xFF{}")}) {
        ASSERT_TRUE(storage().write("user.txt", content));
        restart();
        waitFor(LOGIN_FAILED);
        EXPECT_FALSE(StoredGuest::exists());
    }
    EXPECT_EQ(site.count(SESSION), 0);
}

// The local server takes another port when its usual one is busy, with the same accounts.
TEST_F(SignIn, CredentialsOfTheSameServerOnAnotherPortStillLogIn) {
    const auto guest = storeGuest();
    // Only what follows the last colon is replaced. The ASSERT_NE stops the test if the usual port
    // is 8081 already, as it would then prove nothing.
    const std::string elsewhere = Config::SERVER_IP.substr(0, Config::SERVER_IP.rfind(':')) + ":8081";
    ASSERT_NE(elsewhere, Config::SERVER_IP);
    const std::string record =
        Json::object(
            {{"userId", server::field(guest.id)}, {"password", guest.token}, {"isFacebook", false}, {"ip", elsewhere}})
            .dump();
    ASSERT_TRUE(storage().write("user.txt", std::string{'\0', static_cast<char>(record.size())} + record));
    start();
    waitForLobby();
    EXPECT_TRUE(StoredGuest::exists());
}

TEST_F(SignIn, ARefusedLoginLeadsBackToTheGateAndABanNowhere) {
    const auto guest = storeGuest();
    // The answer reports success but for an id other than the guest's. This error offers OK and no
    // Retry.
    site.answer(SESSION, R"({"success":true,"id":"987654"})");
    start();
    waitFor(LOGIN_FAILED);
    EXPECT_FALSE(sees("Retry"));

    // The guest is written again so that the gate has someone to log in after OK. The ban is set
    // directly in the database, and the long wait shows that no login error follows the ban screen
    // later on.
    ASSERT_TRUE(StoredGuest::write(server::field(guest.id), guest.token));
    local.context().database.run("UPDATE accounts SET banned = 1 WHERE id = ?", guest.id);
    restore(SESSION);
    tap("OK");
    waitFor("ACCOUNT BANNED");
    wait(60);
    EXPECT_FALSE(sees("OK"));
    EXPECT_FALSE(sees(LOGIN_FAILED));
}

TEST_F(SignIn, AConnectionThatFallsSilentOrIsLostBeforeTheProfileIsOneLoginError) {
    storeGuest();
    // These join the commands set in the constructor, so the login gets as far as asking for the
    // profile and then hears nothing.
    ignoredCommands.insert({"gPD", "gPOD", "gUA"});
    start();
    waitUntil([&] { return !sent("gPD").empty(); });
    // Together with the 2 seconds below, this places the limit on silence between 29 and 31
    // seconds after the request.
    wait(29);
    EXPECT_FALSE(sees(LOGIN_FAILED));
    waitFor(LOGIN_FAILED, 2);

    tap("Retry");
    // The count of two makes sure that the second login has reached the same point before the link
    // is cut. Losing the link must then give one popup, not a login error and a connection notice
    // on top of each other.
    waitUntil([&] { return sent("gPD").size() == 2; });
    cutLink();
    waitFor(LOGIN_FAILED, 1);
    EXPECT_EQ(PopupManager::Instance().numChildren(), 1);

    ignoredCommands.erase("gPD");
    tap("Retry");
    waitForLobby();
}

TEST_F(SignIn, ALostConnectionAndASecondLoginEachShowOnlyTheirNoticeAndLeadBackIn) {
    const auto guest = storeGuest();
    start();
    waitForLobby();

    cutLink();
    waitFor(CONNECTION_LOST);
    tap("Reconnect");
    EXPECT_FALSE(isInLobby());
    waitForLobby();

    // A second login of the same guest pushes the client out. The player is a named variable so
    // that it lives to the end of the test.
    const server::ScriptedPlayer elsewhere(local, guest);
    wait(1);
    EXPECT_TRUE(sees("YOU'VE BEEN KICKED"));
    EXPECT_FALSE(sees(CONNECTION_LOST));
    tap("Reconnect");
    waitForLobby();

    // A credit made on the server has to reach the client, which shows that the new connection
    // carries news as well.
    local.context().accounts.credit(guest.id, 1);
    wait(1);
    EXPECT_EQ(UserData::Instance().chipCount(), ownAccount().chips);
}

TEST_F(SignIn, AShutdownAndABanEachShowOnlyTheirScreen) {
    enterLobby();
    push("rB");
    wait(1);
    EXPECT_TRUE(sees("ACCOUNT BANNED"));
    EXPECT_FALSE(sees(CONNECTION_LOST));

    // The ban was only pushed to the client and not entered in the account, so a restart gets in
    // again. The shutdown comes last because nothing here starts the server again.
    restart();
    waitForLobby();
    local.shutDown();
    wait(1);
    EXPECT_TRUE(sees("MAINTENANCE IN PROGRESS"));
    EXPECT_FALSE(sees(CONNECTION_LOST));
}

TEST_F(SignInOnPhone, ASocialSignInCanBeRetriedIsRememberedAndLeavesNoSecretInTheTraces) {
    // Made before start() so that the traces of the whole sign-in are caught.
    TraceLog traces;
    start();
    network().setAnswer(SandboxSocialNetwork::Answer::CANCEL);
    waitAndTap("Facebook Login");
    waitFor(LOGIN_FAILED);
    network().setAnswer(SandboxSocialNetwork::Answer::AGREE);
    tap("Retry");
    waitForLobby();

    const server::Account account = ownAccount();
    EXPECT_EQ(SessionManager::Instance().facebookId(), account.socialId);
    EXPECT_TRUE(UserData::Instance().facebookShare());
    EXPECT_FALSE(StoredGuest::exists());
    const Form form = site.lastForm(SESSION);
    for (const std::string& secret :
         {form.text("token"), form.text("hash"), SessionManager::Instance().accessToken(), Config::CLIENT_LOGIN_HASH}) {
        EXPECT_THAT(traces.text, testing::Not(testing::HasSubstr(secret)));
    }

    // No button is tapped after this restart: the login error alone shows that the client tried
    // the social sign-in by itself.
    restart();
    network().setAnswer(SandboxSocialNetwork::Answer::FAIL);
    waitFor(LOGIN_FAILED);
    network().setAnswer(SandboxSocialNetwork::Answer::AGREE);
    tap("Retry");
    waitForLobby();
    EXPECT_EQ(ownId(), account.id);
}

TEST_F(SignInOnPhone, AGuestKeepsTheAccountThroughACancelledAnInterruptedAndAFinishedConversion) {
    const auto id = enterLobby();
    network().setAnswer(SandboxSocialNetwork::Answer::CANCEL);
    convertGuest();
    waitAndTap("Cancel");
    waitForLobby();
    EXPECT_EQ(ownId(), id);
    EXPECT_FALSE(SessionManager::Instance().isFacebookUser());

    network().setAnswer(SandboxSocialNetwork::Answer::AGREE);
    // The social network agrees but the session request fails, which breaks the conversion off
    // between the two. After the restart it has to finish without a tap, on the same account id,
    // and the guest record goes only then.
    site.fail(SESSION);
    convertGuest();
    waitFor(LOGIN_FAILED);
    restore(SESSION);
    restart();
    waitForLobby();
    EXPECT_EQ(ownId(), id);
    EXPECT_NE(ownAccount().socialId, "");
    EXPECT_FALSE(StoredGuest::exists());
}

TEST_F(SignInOnPhone, RepliesThatArriveInTheBackgroundAreReplayedInOrder) {
    enterLobby();
    std::string heard;
    const auto listener = make<Sprite>();
    listener->listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE,
                     [&](const Reply& reply) { heard += reply.name(); });

    background();
    push("A");
    // A reply of kind xml is not passed to the listener, so X is missing from what is heard. The
    // nUL after B leads to the kicked notice, yet C behind it must still be delivered.
    pushMessage(Json::object({{"op", "reply"}, {"kind", "xml"}, {"fields", Json::array({"X"})}}));
    push("B");
    push("nUL");
    push("C");
    wait(1);
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(ServerConnection::IsDisconnected());

    foreground();
    // Checked without a wait: the replies held back have to be replayed within the return to the
    // foreground itself.
    EXPECT_EQ(heard, "ABC");
    waitFor("YOU'VE BEEN KICKED");
}

} // namespace
} // namespace fennimar
