/*
 * Turns a record of the server into the sender, title and body that the inbox shows. The type
 * decides which columns are used, and whether the words come from the string table or from the
 * record itself. Text from the record goes through a tag parser that works line by line, rewrites
 * money spans and copies everything else.
 */
#include "social/inbox/MessageData.h"

#include <re2/re2.h>

#include "platform/core/Fields.h"
#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "shell/Config.h"
#include "shell/text/MoneyUtil.h"
#include "shell/text/StringData.h"

namespace fennimar {

namespace {

/// The letters and digits that the inside of a span ends in.
std::string contentOf(std::string_view inside) {
    // The run may be empty, so a span that ends in some other character gives an empty string.
    // From "up to 2500" it takes "2500".
    static const RE2 LAST_RUN("([A-Za-z0-9]*)$");
    std::string content;
    // Cuts at the first closing tag of any name, so that a tag nested in the span does not hide
    // the number: "{{#b}}500{{/b}}" is cut to "{{#b}}500", which gives "500".
    RE2::PartialMatch(inside.substr(0, inside.find("{{/")), LAST_RUN, &content);
    return content;
}

// Works from left to right: each pass moves the text up to and including one tag into the result
// and takes it off the line, so the line shrinks every time and the loop ends.
std::string parseLine(std::string_view line) {
    static const RE2 OPENING_TAG(R"((\{\{#([A-Za-z][A-Za-z0-9]*)\}\}))");
    std::string parsed;
    std::string opening;
    std::string name;
    while (RE2::PartialMatch(line, OPENING_TAG, &opening, &name)) {
        const std::string closing = "{{/" + name + "}}";
        const std::size_t start = line.find(opening);
        const std::size_t inside = start + opening.size();
        const std::size_t end = line.find(closing, inside);
        const bool isClosed = end != std::string_view::npos;
        // A closed span is passed over whole, so a money tag inside another tag's span stays as
        // written. An opening tag without its closing one is passed over alone, and the tags after
        // it are still found.
        const std::size_t next = isClosed ? end + closing.size() : inside;

        if (isClosed && name == "Money") {
            parsed += line.substr(0, start);
            parsed += MoneyUtil::getShortenedCashString(toNumber(contentOf(line.substr(inside, end - inside))));
        } else {
            if (isClosed) trace("Popup_Message.parseAdminMessage: tag ({}) not yet implemented!", name);
            parsed += line.substr(0, next);
        }
        line.remove_prefix(next);
    }
    return parsed += line;
}

} // namespace

MessageData::MessageData(const Fields& record)
    : ItemWithExtra(""), // The sender's column stays, even for a sender without a name.
      messageId(record.integer(0)),
      type(static_cast<MessageType>(record.integer(1))),
      fromUserId(record.text(5)),
      fromUserName(Config::GAME_NAME),
      link(record.text(3)) {
    const std::string& text = record.text(2);
    const auto word = [this](std::string_view titleId, std::string_view messageTextId, const std::string& value) {
        title = StringData::getString(titleId);
        message = StringData::getString(messageTextId, value);
    };

    switch (type) {
        case MessageType::CHIP_GIFT:
            // The sender is read before the wording, because the body's text has the name put into
            // it.
            fromUserName = record.text(6);
            word("MESSAGES_CHIP_GIFT_TITLE", "MESSAGES_CHIP_GIFT_CONTENT", fromUserName);
            break;
        case MessageType::FRIEND_REQUEST:
            fromUserName = record.text(6);
            word("MESSAGES_FRIEND_REQUEST_TITLE", "MESSAGES_FRIEND_REQUEST_CONTENT", fromUserName);
            break;
        case MessageType::TOURNAMENT:
            word("MESSAGES_TOURNAMENT_TITLE",
                 text == "m" ? "MESSAGES_ELITE_TOURNAMENT_CONTENT" : "MESSAGES_WEEKLY_TOURNAMENT_CONTENT",
                 "$" + MoneyUtil::getLongCashString(record.number(4)));
            break;
        case MessageType::THE_A_LIST: word("MESSAGES_THE_A_LIST_TITLE", "MESSAGES_THE_A_LIST_CONTENT", "Bronze"); break;
        case MessageType::BULLION_FEATURES:
            // For this type the link column holds the title.
            title = link;
            message = parseAdminMessage(text);
            break;
        // Differs from a system message only in the sender's name. The record's text serves as
        // title and body alike until a fetched body replaces the latter.
        case MessageType::ADMIN: fromUserName = "Admin"; [[fallthrough]];
        case MessageType::SYSTEM: title = message = parseAdminMessage(text); break;
    }
}

std::string parseAdminMessage(std::string_view text) {
    // Lines are parsed one at a time, so a tag pairs only with a closing tag on its own line.
    std::vector<std::string> lines = split(text, '\n');
    for (std::string& line : lines) line = parseLine(line);
    return join(lines, "\n");
}

} // namespace fennimar
