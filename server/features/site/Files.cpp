/*
 * Serves pictures and the banned word list, and takes in problem reports and uploaded JPEG
 * pictures. An upload is either a picture to share, which names its own file, or the screenshot of
 * the sender's latest report, whose place comes from the database. It passes the limits on space
 * and traffic before its place is worked out, and it is counted only after the file is written.
 * The row stored at the end feeds later checks: the daily count of shared pictures, or the mark
 * that a report has its screenshot.
 */
#include "server/features/site/Files.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/core.h>

#include "platform/core/Files.h"
#include "server/accounts/Pictures.h"
#include "server/features/site/BannedWords.h"

namespace fennimar::server {
namespace {

// Serves as the start of the request path, as the folder below the data folder and as the start of
// an upload's file name, so the three have to change together.
constexpr std::string_view SHARED_PICTURES = "images/uploads/userWallPosts/";
// The bytes that a JPEG file begins with; an upload without them is turned away.
constexpr std::string_view JPEG_START = "\xFF\xD8\xFF";
constexpr std::size_t MAX_FIELD_LENGTH = 200;
constexpr std::size_t MAX_DESCRIPTION_LENGTH = 20'000;
/// How long after a report its screenshot is taken in.
constexpr double SCREENSHOT_WAIT = 5 * MINUTE;
/// What one player may send in a day, so that nobody can fill the server's disk.
constexpr int REPORTS_A_DAY = 20;
constexpr int SHARED_PICTURES_A_DAY = 20;

// Refuses spaces, control characters and two dots in a row anywhere, even in a name like
// "a..b.jpg". The character is taken as unsigned because std::isgraph is undefined for negative
// values.
bool staysInFolder(std::string_view path) {
    const auto isPlain = [](unsigned char character) { return std::isgraph(character); };
    return std::ranges::all_of(path, isPlain) && !contains(path, "..");
}

// The file is read only if the path passes the check and ends in .jpg or .png. A bad path, another
// ending and a failed read all get the same answer.
HttpResponse pictureIn(const std::filesystem::path& folder, const std::string& path) {
    const bool isJpeg = path.ends_with(".jpg");
    auto bytes = staysInFolder(path) && (isJpeg || path.ends_with(".png")) ? readFile(folder / path) : std::nullopt;
    if (!bytes) return HttpResponse::failure(HttpResponse::NOT_FOUND);
    return {.contentType = isJpeg ? "image/jpeg" : "image/png", .body = std::move(*bytes)};
}

HttpResponse sendPicture(const Visit& visit) {
    // Uploads are kept in the data folder, apart from the stock pictures in the web folder. The
    // whole request path is appended in both cases, so the folders below mirror the address.
    const Deployment& deployment = visit.server.deployment;
    return pictureIn(visit.path.starts_with(SHARED_PICTURES) ? deployment.dataFolder : deployment.webFolder,
                     visit.path);
}

HttpResponse stockAvatar(const Visit& visit, int number) {
    return pictureIn(visit.server.deployment.webFolder, fmt::format("images/guest_avatars/500/avatar_{}.png", number));
}

/// The sandbox network has no pictures of its own, so each member is given one of the stock.
int avatarOfMember(std::string_view socialId) {
    // Adds up the characters and takes the remainder, so an id gets the same picture each time,
    // numbered from 1 to AVATAR_COUNT. An empty id adds up to 0 and gets picture 1.
    return static_cast<int>(std::accumulate(socialId.begin(), socialId.end(), 0U) % AVATAR_COUNT) + 1;
}

HttpResponse sendMemberPicture(const Visit& visit) {
    return stockAvatar(visit, avatarOfMember(Fields(visit.path, '/').text(1)));
}

HttpResponse sendAvatar(const Visit& visit) {
    const auto account = visit.server.accounts.find(toInteger(visit.fields.text("userid")));
    if (!account) return HttpResponse::failure(HttpResponse::NOT_FOUND);
    // Without a chosen avatar, the account gets the picture that "social/" would send for its
    // social id.
    return stockAvatar(visit, account->avatar > 0 ? account->avatar : avatarOfMember(account->socialId));
}

HttpResponse sendWordList(const Visit& visit) {
    return HttpResponse::text(scrambledWordList(visit.server.deployment.wordListKey));
}

/// The sender may be reporting a lost connection, and so cannot be asked to be logged in, only to have opened a web
/// session.
HttpResponse takeReport(const Visit& visit) {
    // Cuts a field to 200 characters unless told otherwise, which bounds what one report can
    // store.
    const auto text = [&](std::string_view name, std::size_t length = MAX_FIELD_LENGTH) {
        return std::string(firstCharacters(visit.fields.text(name), length));
    };
    const auto sender = visit.sessionAccount("user_dbid");
    if (!sender || text("description").empty()) return HttpResponse::text("success=0");
    // The day is a sliding one, counted back from now: with 20 reports in that time the next is
    // refused, until the oldest drops out.
    const double sentToday = visit.server.database.number("SELECT count(*) FROM reports WHERE account = ? AND time > ?",
                                                          sender->id, visit.server.scheduler.now() - DAY);
    if (sentToday >= REPORTS_A_DAY) return HttpResponse::text("success=0");
    visit.server.database.run("INSERT INTO reports VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, NULL)",
                              visit.server.scheduler.now(), sender->id, toInteger(text("type")), text("game_id"),
                              text("user_email"), text("description", MAX_DESCRIPTION_LENGTH), text("offendingID"));
    return HttpResponse::text("success=1");
}

bool maySharePicture(const Visit& visit, AccountId account) {
    Context& server = visit.server;
    // The session is checked first, so a request without a valid one never reaches the database
    // count.
    return server.credentials.isSession(account, visit.fields.text("ulid")) &&
           server.database.number("SELECT count(*) FROM shared_pictures WHERE account = ? AND time > ?", account,
                                  server.scheduler.now() - DAY) < SHARED_PICTURES_A_DAY;
}

/// The name is rebuilt from its two numbers, and refused unless it comes out the same.
std::optional<std::string> placeForSharedPicture(const Visit& visit) {
    const std::string path = visit.fields.text("filename");
    // "42_7.jpg" in the shared folder gives account 42 and number 7, and is rebuilt unchanged.
    // "042_7.jpg" would lose its zero and so be refused, as would a name with anything more in it.
    // The account comes from the name, which is why its session is checked next.
    const Fields name(replaceFirst(replaceFirst(path, SHARED_PICTURES, ""), ".jpg", ""), '_');
    const AccountId sharer = name.integer(0);
    const std::string rebuilt = fmt::format("{}{}_{}.jpg", SHARED_PICTURES, sharer, field(name.number(1)));
    return rebuilt == path && maySharePicture(visit, sharer) ? std::optional(path) : std::nullopt;
}

/// The report is marked as having its picture only once the file is written, so that one that failed can be sent
/// again; a file left by such a try is written over.
std::optional<std::string> placeForReportPicture(const Visit& visit) {
    const auto sender = visit.sessionAccount("id");
    // Only the sender's newest report counts. If that one has its picture already, or is older
    // than the wait allows, an earlier report is not tried instead.
    const auto report = !sender
                            ? std::nullopt
                            : visit.server.database.row(
                                  "SELECT 'reports/' || id || '.jpg' FROM reports WHERE picture IS NULL AND time > ? "
                                  "AND id = (SELECT max(id) FROM reports WHERE account = ?)",
                                  visit.server.scheduler.now() - SCREENSHOT_WAIT, sender->id);
    return report ? std::optional(report->text(0)) : std::nullopt;
}

/// Where players' uploads are kept, in the data folder.
constexpr std::array<std::string_view, 2> UPLOAD_FOLDERS{SHARED_PICTURES, "reports/"};

// Walks the folders once, on the first call, and keeps the total in the server's limits. The
// caller gets a reference to it, so that countUpload can add to it without another walk. A folder
// that does not exist yet adds nothing.
std::uintmax_t& uploadedBytes(Context& server) {
    if (!server.limits.uploadedBytes) {
        std::uintmax_t total = 0;
        std::error_code unreadable;
        for (const std::string_view folder : UPLOAD_FOLDERS) {
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(server.deployment.dataFolder / folder, unreadable)) {
                if (entry.is_regular_file(unreadable)) total += entry.file_size(unreadable);
            }
        }
        server.limits.uploadedBytes = total;
    }
    return *server.limits.uploadedBytes;
}

/// Each address may send only so much in a day, and all together only so much, so that nobody fills the disk.
std::optional<HttpResponse> uploadRefusal(const Visit& visit) {
    Context& server = visit.server;
    // The body is not in the total yet, so its size is added to see whether it would still fit.
    if (uploadedBytes(server) + visit.body.size() > Limits::UPLOAD_SPACE) {
        return HttpResponse::failure(HttpResponse::NO_SPACE, "The server has no room for more pictures");
    }
    // This only asks how long the address must wait; the bytes are taken from its allowance in
    // countUpload. The minutes are rounded up, so a wait of a minute and a half is given as 2.
    if (const double wait = server.limits.uploadBytes.wait(visit.address, static_cast<double>(visit.body.size()));
        wait > 0) {
        return HttpResponse::failure(HttpResponse::TOO_MANY, fmt::format("Too many pictures from this address, try "
                                                                         "again in {} minutes",
                                                                         std::ceil(wait / MINUTE)));
    }
    return std::nullopt;
}

// Called once the file is written, so that a refused or failed upload uses up none of the
// allowance. Both counts must be raised here, as uploadRefusal reads both.
void countUpload(const Visit& visit) {
    visit.server.limits.uploadBytes.take(visit.address, static_cast<double>(visit.body.size()));
    uploadedBytes(visit.server) += visit.body.size();
}

HttpResponse takeUpload(const Visit& visit) {
    if (!visit.body.starts_with(JPEG_START)) return HttpResponse::failure(HttpResponse::BAD_REQUEST);
    if (auto refusal = uploadRefusal(visit)) return std::move(*refusal);
    const bool isShared = visit.fields.has("filename");
    const auto place = isShared ? placeForSharedPicture(visit) : placeForReportPicture(visit);
    // Without a place this is just the data folder; the check below returns before anything is
    // written there.
    const std::filesystem::path file = visit.server.deployment.dataFolder / place.value_or("");
    std::error_code unreadable;
    // A shared picture is never written over, while a report's file may be, since its first try
    // can have failed halfway.
    if (!place || (isShared && std::filesystem::exists(file, unreadable)))
        return HttpResponse::failure(HttpResponse::FORBIDDEN);
    if (!writePrivateFile(file, visit.body)) return HttpResponse::failure(HttpResponse::SERVER_ERROR);
    countUpload(visit);
    if (isShared) {
        // placeForSharedPicture has already checked that the name starts with the account's
        // number, so it can be read back from there.
        const AccountId sharer = Fields(file.filename().string(), '_').integer(0);
        // This row is what maySharePicture counts towards the day's limit.
        visit.server.database.run("INSERT INTO shared_pictures VALUES (?, ?)", sharer, visit.server.scheduler.now());
    } else {
        // The place, such as "reports/12.jpg", is built from the id again to find its report, so
        // this text must match the one in placeForReportPicture.
        visit.server.database.run("UPDATE reports SET picture = ?1 WHERE 'reports/' || id || '.jpg' = ?1", *place);
    }
    return HttpResponse::text("success=1");
}

} // namespace

void addFiles(Routes& routes) {
    routes.addPages({
        {"images/", sendPicture},
        {"avatar.php", sendAvatar},
        {"social/", sendMemberPicture},
        {"banned_words.list", sendWordList},
    });
    routes.addPosts({{"report-problem.php", takeReport}, {"upload_image.php", takeUpload}});
}

} // namespace fennimar::server
