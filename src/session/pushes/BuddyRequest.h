#pragma once

#include <string>

/// Answering a buddy request.
namespace fennimar::BuddyRequest {

/// `BLOCK` declines the request and blocks its sender.
enum class Answer { ACCEPT, DECLINE, BLOCK };

void answer(const std::string& messageId, Answer answer);

} // namespace fennimar::BuddyRequest
