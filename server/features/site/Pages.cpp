/*
 * Builds small HTML pages from one template, for share links and for addresses that have no real
 * target here. A share link carries its texts in its path; they are decoded and escaped as they
 * are read, before the kind of link picks which of them to show. The template itself escapes
 * nothing, so whatever is passed to it must be ready for HTML.
 */
#include "server/features/site/Pages.h"

#include <fmt/core.h>

namespace fennimar::server {
namespace {

constexpr std::string_view GAME_NAME = "Fennimar Zavez";
constexpr int AWARD_PICTURE_OFFSET = 9;

// The template goes through fmt, so the braces of the style sheet are doubled and the single ones
// mark the arguments.
constexpr std::string_view PAGE = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>{title}</title>
<style>
body {{ max-width: 40em; margin: 4em auto; background: #10141f; color: #fff; font: 1.2em sans-serif; text-align: center }}
h1, a {{ color: #ffcc33 }}
img {{ max-width: 100% }}
</style>
<h1>{title}</h1>
<p>{text}</p>
{extra}
</html>
)";

/// The client has escaped its values already, so "&" is left to stand for their entities.
std::string withoutMarkup(std::string_view text) {
    // Quotes are replaced too, because some values end up inside the src and href attributes.
    return replaceAll(replaceAll(replaceAll(validUtf8(text), "<", "&lt;"), ">", "&gt;"), "\"", "&quot;");
}

HttpResponse page(std::string_view title, std::string_view text, std::string_view extra = "") {
    return {
        .contentType = "text/html; charset=utf-8",
        .body = fmt::format(PAGE, fmt::arg("title", title), fmt::arg("text", text), fmt::arg("extra", extra)),
    };
}

std::string image(std::string_view pathInImages) {
    return fmt::format(R"(<img src="/images/{}" alt="">)", pathInImages);
}

/// The path is "share", the kind, and then keys and values in turn, each encoded twice.
HttpResponse sharePage(const Visit& visit) {
    const Fields path(visit.path, '/');
    Form shared;
    // In "share/generic/title/Hello" the kind is field 1, so the keys start at 2 and each value
    // follows its key.
    for (int key = 2; key < path.size(); key += 2) {
        shared.set(path.text(key), withoutMarkup(percentDecode(percentDecode(path.text(key + 1)))));
    }

    const std::string& kind = path.text(1);
    if (kind == "generic") return page(shared.text("title"), shared.text("description"));
    if (kind == "screenshot") {
        // The prefix is taken off because image() puts "/images/" in front itself.
        return page(GAME_NAME, shared.text("message"), image(replaceFirst(shared.text("fileName"), "images/", "")));
    }
    if (kind == "award") {
        // The index is shifted to the picture's number: 12 asks for picture 3.
        const double picture = toNumber(shared.text("achievementIndex")) - AWARD_PICTURE_OFFSET;
        return page(shared.text("achievementName"), shared.text("userName") + " has earned an achievement.",
                    image("awards/client/" + field(picture) + ".png"));
    }
    if (kind == "bonuscard") {
        return page("Bonus Card", shared.text("bonusCardName"),
                    fmt::format(R"(<a href="fennimar://?bonuscard={}">Claim it</a>)", shared.text("bonusCardId")));
    }
    return HttpResponse::failure(HttpResponse::NOT_FOUND);
}

HttpResponse standIn(const Visit&) {
    return page(GAME_NAME, "This is a local server. It has no store and no fan page to send you to.");
}

} // namespace

void addPages(Routes& routes) {
    routes.addPages({{"share/", sharePage}, {"elsewhere/", standIn}});
}

} // namespace fennimar::server
