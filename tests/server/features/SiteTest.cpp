/*
 * The web side is tested for what it hands out, what it stores and for whom it acts. Requests go
 * straight to the local server as paths, forms or whole requests, and the answer is checked
 * together with what was really left in the files, the database and the accounts. Uploads and
 * reports carry the player's web session, and most tests set a permitted request beside refused
 * ones so that the cause of a refusal is clear.
 */
#include "platform/core/Files.h"
#include "server/accounts/Awards.h"
#include "server/accounts/Pictures.h"
#include "server/tables/Gifts.h"
#include "tests/server/support/ServerTest.h"

namespace fennimar::server {
namespace {

using namespace testing;
using SiteTest = ServerTest;

// The first three bytes are the signature of a JPEG; the rest is no picture at all, so these tests
// need a server that accepts it without decoding it.
const std::string JPEG = "\xFF\xD8\xFF picture";

TEST_F(SiteTest, EveryPictureThatTheServerNamesIsServedAndNothingElse) {
    // Flags are numbered from 0, so the first and the last stand for the whole range. Paths come
    // with and without a leading slash, and both must work.
    std::vector<std::string> paths{"avatar.php?userid=" + field(ann.id), "social/abc/picture?type=large",
                                   "/images/flags/0.png", "images/flags/" + field(FLAG_COUNT - 1) + ".png",
                                   ann.ask("gSGAD", {}, "rSGAD").text(3) + "?session=0"};
    for (int avatar = 1; avatar <= HOUSE_AVATAR_COUNT; ++avatar) {
        paths.push_back("images/guest_avatars/500/avatar_" + field(avatar) + ".png");
    }
    // The picture files are numbered 9 below the awards: award 17 has the file 8.png.
    for (const Award& award : AWARDS) paths.push_back("images/awards/client/" + field(award.id - 9) + ".png");
    for (const Gift& gift : allGifts()) paths.push_back("images/gifts/gift_" + field(gift.id) + ".png");
    for (const std::string& path : paths) EXPECT_THAT(local.get(path).body, StartsWith("\x89PNG")) << path;

    // The first path would lead to a flag that is served under its plain name, so it is the
    // climbing itself that is refused. The others try a folder, the database, an id without a
    // picture and a page that answers to posting.
    for (const char* path : {"images/../images/flags/0.png", "images/uploads/userWallPosts/../../../request-salt",
                             "images/flags", "fennimar.db", "avatar.php?userid=1", "mobile/start_session.php"}) {
        EXPECT_EQ(local.get(path).status, HttpResponse::NOT_FOUND) << path;
    }
}

TEST_F(SiteTest, ASharedScreenshotStaysInItsFolderAndIsNeverReplaced) {
    const auto upload = [&](const std::string& name, const std::string& body = JPEG) {
        const Form query{{"filename", name}, {"ulid", ann.session}};
        return local.answer({true, "/upload_image.php?" + query.encode(), body}).status == HttpResponse::OK;
    };
    const std::string folder = "images/uploads/userWallPosts/";
    const std::string name = field(ann.id) + "_1709294400000.jpg";
    // A name must stand directly in the one folder and begin with the player's own id; each of
    // these breaks one of the two.
    for (const std::string& path : {"../" + name, "/tmp/" + name, folder + "../" + name, folder + "42_1.jpg", name}) {
        EXPECT_FALSE(upload(path)) << path;
    }
    // The refused body must not use up the name, since the next upload needs the same one. After
    // that the name is taken, and other content under it is turned away.
    EXPECT_FALSE(upload(folder + name, "<script>"));
    EXPECT_TRUE(upload(folder + name));
    EXPECT_FALSE(upload(folder + name, JPEG + " of something else"));
    EXPECT_EQ(local.get(folder + name).body, JPEG);
}

TEST_F(SiteTest, AReportIsKeptWithItsScreenshot) {
    // The same request is sent twice: before the report it is forbidden, and the report that
    // follows opens the way for it.
    const HttpRequest upload{true, "/upload_image.php?id=" + field(ann.id) + "&gid=&ulid=" + ann.session, JPEG};
    EXPECT_EQ(local.answer(upload).status, HttpResponse::FORBIDDEN);

    // The quote and the dashes would end an SQL text and start a comment if they were pasted into
    // the statement; they must be stored as they are.
    const Form report{
        {"type", "-1"}, {"user_dbid", field(ann.id)}, {"description", "It's stuck'); --"}, {"ulid", ann.session}};
    EXPECT_EQ(local.post("report-problem.php", report).body, "success=1");
    EXPECT_EQ(local.answer(upload).status, HttpResponse::OK);
    const Fields kept = local.context().database.row("SELECT description, picture FROM reports").value();
    EXPECT_EQ(kept.text(0), "It's stuck'); --");
    EXPECT_EQ(readFile(local.context().deployment.dataFolder / kept.text(1)), JPEG);
}

TEST_F(SiteTest, NobodyCanActForAnotherPlayerOnTheWebServer) {
    // The card is shared by Ann, so a successful claim would name her. That is why "Ann" counts as
    // a sign of success in the answers below.
    local.context().database.run("INSERT INTO shared_cards VALUES ('c0de', 'Kd', ?, 0)", ann.id);
    const std::string ownShare = "images/uploads/userWallPosts/" + field(bob.id) + "_1.jpg";
    // Each acts for Bob, who is logged in; the first field of each case is the web session that it carries.
    const auto requests = [&](const std::string& session) {
        return std::vector<HttpRequest>{
            {true, "/mobile/luckycode.php",
             Form{{"user_id", field(bob.id)}, {"luckycode", "WELCOME"}, {"ulid", session}}.encode()},
            {true, "/mobile/bonuscard.php",
             Form{{"user_id", field(bob.id)}, {"bonuscard", "c0de"}, {"ulid", session}}.encode()},
            {true, "/report-problem.php",
             Form{{"type", "1"}, {"user_dbid", field(bob.id)}, {"description", "Help"}, {"ulid", session}}.encode()},
            {true, "/upload_image.php?" + Form{{"filename", ownShare}, {"ulid", session}}.encode(), JPEG},
        };
    };
    // Three sessions that are not Bob's: none, a real one of another player, and a made-up 0.
    for (const std::string& stranger : {std::string(), ann.session, std::string("0")}) {
        for (const HttpRequest& request : requests(stranger)) {
            const HttpResponse answer = local.answer(request);
            EXPECT_THAT(answer.body, Not(AnyOf(HasSubstr("25000"), HasSubstr("Ann"), HasSubstr("success=1"))))
                << request.target << " with the session " << stranger;
        }
    }
    // The answers alone would not show an effect that went unmentioned, so the balance, the
    // reports and the upload are checked too.
    EXPECT_EQ(bob.account().chips, 50'000);
    EXPECT_EQ(local.context().database.number("SELECT count(*) FROM reports"), 0);
    EXPECT_EQ(local.get(ownShare).status, HttpResponse::NOT_FOUND);

    // The very same requests succeed with Bob's own session, which proves that the session was
    // what stopped them. Only the code pays chips: 50,000 and 25,000.
    for (const HttpRequest& request : requests(bob.session)) {
        EXPECT_EQ(local.answer(request).status, HttpResponse::OK) << request.target;
    }
    EXPECT_EQ(bob.account().chips, 75'000);
    EXPECT_EQ(local.get(ownShare).body, JPEG);
}

TEST_F(SiteTest, APlayerCanSendOnlySoManyReportsAndPicturesADay) {
    int reports = 0;
    const Form report{{"type", "1"}, {"user_dbid", field(ann.id)}, {"description", "Again"}, {"ulid", ann.session}};
    while (reports < 1000 && local.post("report-problem.php", report).body == "success=1") ++reports;
    int pictures = 0;
    // Each picture needs a new number, because a name already taken is refused for that reason
    // alone. Number 5,000 at the end lies beyond whatever the loop, which stops at 1,000, can have
    // used.
    const auto share = [&](int number) {
        const Form query{{"filename", "images/uploads/userWallPosts/" + field(ann.id) + "_" + field(number) + ".jpg"},
                         {"ulid", ann.session}};
        return local.answer({true, "/upload_image.php?" + query.encode(), JPEG}).status == HttpResponse::OK;
    };
    while (pictures < 1000 && share(pictures + 1)) ++pictures;
    // The bounds are loose on purpose of the check: a daily limit must exist and leave room for
    // normal use, but its exact figure may change.
    EXPECT_THAT(reports, AllOf(Gt(5), Lt(100)));
    EXPECT_THAT(pictures, AllOf(Gt(5), Lt(100)));

    local.advance(DAY + 1);
    EXPECT_EQ(local.post("report-problem.php", report).body, "success=1");
    EXPECT_TRUE(share(5000));
}

TEST_F(SiteTest, ASharePageShowsItsTextsButNoMarkupFromTheLink) {
    // The texts are encoded twice: %2520 becomes %20 and then a space. The script tag decoded in
    // the same way must be shown as text, and an ampersand that is already written as an entity
    // must not be escaped again.
    const std::string page =
        local.get("share/generic/title/Big%2520win/description/%253Cscript%253E%2526amp%253B").body;
    EXPECT_THAT(page, HasSubstr("<h1>Big win</h1>"));
    EXPECT_THAT(page, HasSubstr("<p>&lt;script&gt;&amp;</p>"));
}

} // namespace
} // namespace fennimar::server
