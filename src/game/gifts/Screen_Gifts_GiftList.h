#pragma once

#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "shell/popups/BaseScreen.h"

namespace fennimar {

class GiftData;
class List;

/// A kind of gift, as the server and its tab name it, with its sections in the order of the page.
struct GiftType {
    /// The name of a section that has no heading.
    static constexpr const char* UNNAMED = "null";

    std::string name;
    std::vector<std::string> subtypes;
};

/// A page of the gift shop. It asks the server for its gifts each time that it is shown.
class Screen_Gifts_GiftList : public BaseScreen {
public:
    /// `sfid` is the server user id of the player whom the gift is for.
    Screen_Gifts_GiftList(GiftType giftType, int sfid, Callback<GiftData&> onGiftSelected);

protected:
    void initialize() override;

private:
    void onReply(const Reply& reply);
    void onCellTapped();

    GiftType _giftType;
    int _sfid;
    HeldCallback<GiftData&> _onGiftSelected;
    Ref<List> _gifts;
};

} // namespace fennimar
