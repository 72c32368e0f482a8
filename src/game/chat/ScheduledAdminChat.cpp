/*
 * Takes administrators' lines from the server and dispatches them to the chat logs. A reply rSACSM
 * is passed on at once, while rSACSRM replaces the held list, whose lines show() then dispatches
 * and counts down. A timer walks the same list and shows again whatever is due.
 */
#include "game/chat/ScheduledAdminChat.h"

#include <algorithm>

#include "platform/runtime/Timers.h"
#include "session/ConnectHelper.h"
#include "session/ServerConnection.h"

namespace fennimar {

namespace {

// Lines fall due only on this beat: one shown at 0 with an interval of 25 is passed over at 10 and
// 20 and comes at 30.
constexpr double CHECK_FREQ = 10;

AdminLine lineOf(const Json& record) {
    return {record["sender_name"].text(), record["message"].text(), record["color_code"].text(),
            record["sfs_room_id"].integer()};
}

bool isEmpty(const Json& record) {
    return record.members().empty();
}

} // namespace

ScheduledAdminChat::ScheduledAdminChat() {
    timers().every(CHECK_FREQ, guarded(&ScheduledAdminChat::showDueLines));
    listenToConnection();
    // The call above covers the connection as it stands now, and this repeats it after each
    // successful connect.
    listen(ConnectHelper::Instance(), ConnectHelper::CONNECTION_SUCCESS, &ScheduledAdminChat::listenToConnection);
}

void ScheduledAdminChat::requestStaticRoomMessages() {
    sendToZone("gSACSRM");
}

void ScheduledAdminChat::listenToConnection() {
    listen(ServerConnection::Instance(), ServerConnection::EXTENSION_RESPONSE, &ScheduledAdminChat::onReply);
}

void ScheduledAdminChat::onReply(const Reply& reply) {
    const bool repeats = reply.name() == "rSACSRM";
    if (!repeats && reply.name() != "rSACSM") return;
    const Json answer = Json::read(reply.text(2));
    // An answer without this member leaves the held lines as they are.
    if (!answer.has("responseData")) return;

    if (repeats) return replaceRepeatingLines(answer["responseData"]);
    for (const Json& record : answer["responseData"].items()) {
        if (!isEmpty(record)) dispatch(ON_SCHEDULED_ADMIN_CHAT_MESSAGE, lineOf(record));
    }
}

// A loop_count of 3 gives one showing now and two later, -1 gives showings without end, and 0
// gives none.
void ScheduledAdminChat::replaceRepeatingLines(const Json& records) {
    _staticRoomMessages.clear();
    for (const Json& record : records.items()) {
        if (isEmpty(record)) continue;
        _staticRoomMessages.push_back({.id = record["id"].integer(),
                                       .line = lineOf(record),
                                       .showingsLeft = record["loop_count"].integer(),
                                       .interval = record["interval_secs"].number()});
    }
    for (const RepeatingLine& held : _staticRoomMessages) show(held.id);
}

void ScheduledAdminChat::showDueLines() {
    for (const RepeatingLine& held : _staticRoomMessages) {
        if (held.showingsLeft != 0 && timers().now() > held.timeLastSent + held.interval) show(held.id);
    }
}

// The id must be that of a held line; both callers take it from the list itself.
void ScheduledAdminChat::show(int id) {
    RepeatingLine& held = *std::ranges::find(_staticRoomMessages, id, &RepeatingLine::id);
    if (held.showingsLeft <= 0 && held.showingsLeft != RepeatingLine::FOREVER) return;
    // FOREVER is negative and so is not counted down.
    if (held.showingsLeft > 0) --held.showingsLeft;
    held.timeLastSent = timers().now();
    dispatch(ON_SCHEDULED_ADMIN_CHAT_MESSAGE, held.line);
}

} // namespace fennimar
