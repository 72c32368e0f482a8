#pragma once

#include "game/cashier/BaseBuyInPopup.h"
#include "platform/core/Fields.h"

namespace fennimar {

class Slider;
class ToggleButton;

/// Lets the player choose how many chips to bring from the bank to a cash table. The server checks the choice.
class Popup_TableCashier : public BaseBuyInPopup {
public:
    static constexpr const char* MIN_BUYIN_BUTTON_NAME = "minBuyinButton";
    static constexpr const char* CUSTOM_BUYIN_BUTTON_NAME = "customBuyinButton";
    static constexpr const char* MAX_BUYIN_BUTTON_NAME = "maxBuyinButton";

    /// The seat that stands for the table's waiting list.
    static constexpr int WAITING_LIST_SEAT = 255;

    /// Halfway between the limits, cut down to its leading thousands, millions and so on.
    static double calculateCustomDefaultValue(double buyinMin, double buyinMax);

    /// With a countdown above 0, a bar drains for so many seconds and then the popup closes.
    Popup_TableCashier(std::optional<int> seat, double bank, double buyinMin, double buyinMax,
                       double countdownTime = 0);

protected:
    void init() override;

    /// `choices` holds the two toggles, as "rebuy" and "topoff".
    virtual void sendBuyIn(double amount, Json choices);
    /// The command that asks for the offer anew, after chips have been bought.
    virtual std::string_view refreshCommand() const { return "sBIU"; }
    /// Whether the minimum or the custom amount is worth offering.
    virtual bool isWorthBuying(double /*amount*/) const { return true; }
    void updateButtons();

private:
    bool isBankShort() const { return _bank < _buyinMin; }
    bool hasChoiceOfAmount() const { return _buyinMin < _buyinMax; }

    void addCountdown();
    Ref<ToggleButton> addChoice(std::string_view titleId, std::string_view descriptionId, double left);
    void addSlider();
    void onCustomSliderChange();
    void onKeepOnTopToggled();
    void buyin(double amount);
    void onReply(const Reply& reply);

    double _bank;
    double _buyinMin;
    /// No more than the bank holds, and 0 when that is too little for the table.
    double _buyinMax;
    double _countdownTime;

    Ref<ToggleButton> _staySeated;
    Ref<ToggleButton> _keepOnTop;
    Ref<Label> _customValue;
    Ref<Slider> _custom;
};

} // namespace fennimar
