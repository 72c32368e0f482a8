#pragma once

#include <string>

#include "shell/popups/BaseScreen.h"

namespace fennimar {

class ProfileActions;
class ProfileDetails;
class ProfileHeader;
class ProfileStatistics;
class Reply;
struct ProfileOverview;

/// The first tab of a profile. It asks the server about one player, and hands the answers to its four parts.
class Screen_Profile_Profile : public BaseScreen {
public:
    /// `sfsId` is the player's server user id, or 0.
    Screen_Profile_Profile(std::string userId, std::string userName, int sfsId);

protected:
    void initialize() override;

private:
    bool isYou() const;
    void addParts();
    void onReply(const Reply& reply);
    void showOverview(const ProfileOverview& overview);
    void showOwnData();

    std::string _userId;
    std::string _userName;
    int _sfsId;
    Ref<ProfileHeader> _header;
    Ref<ProfileActions> _actions;
    Ref<ProfileDetails> _details;
    Ref<ProfileStatistics> _statistics;
};

} // namespace fennimar
