#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Instances.h"

namespace fennimar {

class Timer;

/// One bonus card that the player holds.
struct BonusCardEntry {
    std::string id;
    std::string faceValue;

    bool operator==(const BonusCardEntry&) const = default;
};

/// The signed-in player's own profile, kept current from the server's replies, and their settings on this device.
class UserData : public Single<UserData> {
public:
    /// The name, chips, bullion, level, VIP or day-pass expiry, flag or picture has changed.
    static constexpr Event<> DATA_CHANGE{"onDataChange"};
    /// A profile reply has been taken in, whether or not it changed anything.
    static constexpr Event<> DATA_REFRESH{"onDataRefresh"};

    UserData() : Single("UserData is a singleton, please call Instance instead") {}

    /// Starts on the current connection, unless it has been started already.
    void init();
    void reset();

    void refreshFullProfile();
    void refreshCash();
    void refreshBullion();
    void refreshEliteExpire();
    void refreshAvatar();

    const std::string& userName() const { return _shown.userName; }
    void setUserName(std::string name);
    const std::string& avatarUrl() const { return _shown.avatarUrl; }
    int flag() const { return _shown.flag; }
    const std::vector<BonusCardEntry>& bonusCards() const { return _bonusCards; }
    /// Changes whenever the server sends the cards, even the same ones again.
    unsigned bonusCardsRevision() const { return _bonusCardsRevision; }

    /// None of these setters raises an event.
    double chipCount() const { return _shown.chipCount; }
    void setChipCount(double chips) { _shown.chipCount = chips; }
    double bullionCount() const { return _shown.bullionCount; }
    void setBullionCount(double bullion) { _shown.bullionCount = bullion; }
    /// -1 until it is known.
    int levelNum() const { return _shown.levelNum; }
    void setLevelNum(int level) { _shown.levelNum = level; }
    /// The share of the way to the next level.
    double levelProgressValue() const { return _levelProgressValue; }
    void setLevelProgressValue(double progress) { _levelProgressValue = progress; }
    /// Whether the player is banned from chat.
    bool blockChat() const { return _blockChat; }
    void setBlockChat(bool blocked) { _blockChat = blocked; }

    /// Whether the VIP membership or a day pass is running.
    bool getEliteStatus() const;
    /// When the later of the two ends or ended, in seconds since the Unix epoch.
    int getEliteExpire() const;

    /// The settings. A change is stored at once.
    bool soundEnabled() const { return _soundEnabled; }
    void setSoundEnabled(bool enabled);
    bool vibrateEnabled() const { return _vibrateEnabled; }
    void setVibrateEnabled(bool enabled);
    bool showChatBubbles() const { return _showChatBubbles; }
    void setShowChatBubbles(bool show);
    bool facebookShare() const { return _facebookShare; }
    void setFacebookShare(bool share);
    bool tableLightEnabled() const { return _tableLightEnabled; }
    void setTableLightEnabled(bool enabled);

private:
    /// The values whose change is announced.
    struct Shown {
        std::string userName;
        std::string avatarUrl;
        double chipCount = 0;
        double bullionCount = 0;
        int levelNum = -1;
        int eliteExpire = 0;
        int dayPassExpire = 0;
        int flag = 0;

        bool operator==(const Shown&) const = default;
    };

    void loadSettings();
    void onReply(const Reply& reply);
    void onProfile(const Fields& items);
    void onProfileUpdate(const Fields& update);
    void onOverview(const std::string& userId, std::string_view overview);
    void onFlagChanged(int flag);
    void onAvatar(const std::string& userId, const std::string& url);
    void announce(const Shown& before);

    Shown _shown;
    double _levelProgressValue = 0;
    bool _blockChat = false;
    std::vector<BonusCardEntry> _bonusCards;
    unsigned _bonusCardsRevision = 0;

    bool _soundEnabled = true;
    bool _vibrateEnabled = true;
    bool _showChatBubbles = true;
    bool _facebookShare = false;
    bool _tableLightEnabled = true;

    /// Runs exactly while the model is started.
    Ref<Timer> _poll;
};

} // namespace fennimar
