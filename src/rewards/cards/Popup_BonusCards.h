#pragma once

#include "shell/popups/YoltBasePopup.h"

namespace fennimar {

class BonusCardHandRankArea;
class BonusCardObjectsArea;
class Label;
class Reply;

/// The bonus-card game: the cards held, the prizes that a hand of them wins, and the button that claims one.
class Popup_BonusCards : public YoltBasePopup {
public:
    Popup_BonusCards();

protected:
    void init() override;

private:
    void addPanel(const Rect& area);
    void setClaimEnabled(bool enabled);
    void claimPrize();
    void toggleInfo();
    void onReply(const Reply& reply);
    void shareCard(const std::string& shareId, const std::string& code) const;

    Ref<BonusCardObjectsArea> _cards;
    Ref<BonusCardHandRankArea> _prizes;
    Ref<Label> _info;
    bool _showingInfo = false;
};

} // namespace fennimar
