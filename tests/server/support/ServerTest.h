#pragma once

#include <gmock/gmock.h>

#include "tests/server/support/ScriptedPlayer.h"

namespace fennimar::server {

/// A server with two new guests in the lobby of London.
class ServerTest : public testing::Test {
protected:
    /// The record of a list whose first field is `key`, or one without fields.
    static Fields recordOf(const std::vector<Fields>& records, int key, int position = 0) {
        const auto found =
            std::ranges::find(records, key, [&](const Fields& record) { return record.integer(position); });
        return found == records.end() ? Fields() : *found;
    }

    /// The fields of a reply from 2 on.
    static std::vector<std::string> payload(const Reply& reply) {
        return {reply.begin() + std::min(reply.size(), 2), reply.end()};
    }

    void makeBuddies(const ScriptedPlayer& one, const ScriptedPlayer& other) {
        local.context().relations.makeBuddies(one.id, other.id);
    }

    LocalServer local;
    ScriptedPlayer ann{local, "Ann"};
    ScriptedPlayer bob{local, "Bob"};
};

} // namespace fennimar::server
