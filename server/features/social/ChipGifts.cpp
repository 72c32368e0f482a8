/*
 * Lets a player send a buddy a random gift of chips, once a day for each buddy. One function
 * judges whether a gift is allowed, and the check, the sending and other features all go by it.
 * Sending judges again rather than relying on an earlier check, then records the claim that starts
 * the wait.
 */
#include "server/features/social/ChipGifts.h"

#include "platform/core/Digest.h"

namespace fennimar::server {
namespace {

// 1000 stands twice and so fills two of the five places in the draw.
constexpr std::array GIFTS{500.0, 1000.0, 1000.0, 1500.0, 2500.0};

/// The values are those of the answer "cCG".
enum class Verdict { NOT_BUDDIES, ALLOWED, TOO_SOON, IMPOSSIBLE };
/// Those of "rCG".
enum class Outcome { TOO_SOON = -1, FAILED, SENT };

// The recipient is part of the claim, so each buddy has a wait of their own.
std::string claimFor(const Account& recipient) {
    return "gift to " + field(recipient.id);
}

Verdict judge(const Context& server, const Account& sender, const std::optional<Account>& recipient) {
    if (!recipient || !server.relations.areBuddies(sender.id, recipient->id)) return Verdict::NOT_BUDDIES;
    if (sender.socialId.empty() || recipient->socialId.empty()) return Verdict::IMPOSSIBLE;
    const auto last = server.claims.lastTime(sender.id, claimFor(*recipient));
    // The wait ends exactly one DAY after the last gift.
    return last && server.scheduler.now() < *last + DAY ? Verdict::TOO_SOON : Verdict::ALLOWED;
}

void check(const Command& command) {
    const auto recipient = command.accountIn("target_dbid");
    const Verdict verdict = judge(command.server, command.sender, recipient);
    // The recipient is read only when the verdict is ALLOWED, which judge never gives without one.
    command.user.send("cCG", command.params["target_dbid"].integer(), verdict,
                      verdict == Verdict::ALLOWED ? encodeBase64(recipient->socialId) : "");
}

void send(const Command& command) {
    Context& server = command.server;
    const auto recipient = command.accountIn("target_dbid");
    const Verdict verdict = judge(server, command.sender, recipient);
    if (verdict != Verdict::ALLOWED) {
        return command.user.send("rCG", command.params["target_dbid"].integer(),
                                 verdict == Verdict::TOO_SOON ? Outcome::TOO_SOON : Outcome::FAILED);
    }
    server.claims.record(command.sender.id, claimFor(*recipient));
    const double chips = server.random.pick(GIFTS);
    // A house player is credited directly, while others get a message that carries the amount.
    if (recipient->isHouse) {
        server.accounts.credit(recipient->id, chips);
    } else {
        server.messages.post(
            {.recipient = recipient->id, .type = MessageType::CHIP_GIFT, .sender = command.sender.id, .amount = chips});
    }
    command.user.send("rCG", recipient->id, Outcome::SENT);
}

} // namespace

void addChipGifts(Routes& routes) {
    routes.addCommands({{"cCG", check}, {"sCG", send}});
}

bool maySendChipGift(const Context& server, const Account& sender, const Account& recipient) {
    return judge(server, sender, recipient) == Verdict::ALLOWED;
}

} // namespace fennimar::server
