#pragma once

#include <string>

#include "platform/core/Callback.h"

namespace fennimar {

/// The social network's game request to one friend. It need not be kept once it has been sent.
class AppSendRequest {
public:
    /// Gets the request's id and the recipient's. A request that is cancelled or fails calls nothing.
    using OnSent = Callback<const std::string&, const std::string&>;

    /// `userId` is the friend's social-network id.
    AppSendRequest(std::string userId, std::string message, OnSent onSent)
        : _userId(std::move(userId)), _message(std::move(message)), _onSent(std::move(onSent)) {}

    void send() const;

private:
    std::string _userId;
    std::string _message;
    OnSent _onSent;
};

} // namespace fennimar
