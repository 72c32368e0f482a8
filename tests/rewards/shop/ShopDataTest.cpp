/*
 * Checks how the shop's data is read from the server's answer and how an item describes itself to
 * the player. The first test feeds update() a mixed answer and looks at the returned ids and the
 * filled lists; the second compares the texts of single items with a table of cases.
 */
#include <gmock/gmock.h>

#include "platform/core/Json.h"
#include "rewards/shop/ShopData.h"
#include "tests/support/PlatformTest.h"

namespace fennimar {

namespace {

using testing::ElementsAre;
using enum PackageType;
using ShopDataTest = PlatformTest;

TEST_F(ShopDataTest, OnlyWhatIsOnSaleIsShelvedAndAnEmptyAnswerChangesNothing) {
    ShopData shop;
    // Two of the six entries are shelved. The hidden one, the one without an id, the one of type 3
    // and the bare number are passed over, while type 7 gets in although its visible is "0".
    // Numbers may come as text, as in the type "1".
    const auto ids = shop.update(Json::read(R"({
        "options": {"benefit_b": "x", "benefit_a": "y", "benefit_aImage": "z", "benefit_c": "", "other": "w"},
        "packages": [
            {"type": 7, "visible": "0", "mobile_chip_id": "gold", "highlight_color_code": "#00ff80"},
            {"type": "1", "visible": 1, "mobile_chip_id": "chips", "include_elite": "3 months"},
            {"type": 0, "visible": false, "mobile_chip_id": "hidden"},
            {"type": 0, "visible": true, "mobile_chip_id": ""},
            {"type": 3, "visible": true, "mobile_chip_id": "pass"}, 5]})"));
    EXPECT_THAT(ids, ElementsAre("gold", "chips"));
    // Returns no ids, yet the lists checked below must still hold what the first answer put there.
    EXPECT_TRUE(shop.update(Json::read(R"({"packages": []})")).empty());

    // Sorted by key and not by place in the answer: benefit_a gives "Y" and benefit_b gives "X".
    // The image key, the empty benefit and the unrelated option are left out.
    EXPECT_THAT(shop.eliteBenefits, ElementsAre("Y", "X"));
    ASSERT_EQ(shop.chipPackages.size(), 1U);
    EXPECT_EQ(shop.chipPackages[0].item.includeElite, 3);
    EXPECT_EQ(shop.bullionPackages.at(0).highlightColour, 0x00FF80U);
}

TEST_F(ShopDataTest, AnItemNamesItsExtrasBeforeAndAfterThePurchase) {
    // Fields that a case does not name keep their defaults. For chips, extra bullion is told apart
    // from the total: 1000 + 500 gives $1.5 K, and the 10 bullion get their own sentence. For
    // bullion both bonuses are summed: 50 + 25 = 75, and with the 100 bought 175.
    const struct {
        ShopItem item;
        const char* extras;
        std::string message;
    } cases[] = {
        {{.quantity = 1500}, "", "You purchased $1.5 K chips."},
        {{.quantity = 1000, .bonusTopUp = 500, .bonusBullion = 10},
         "+ FREE $500\n+ FREE 10 BULLION",
         "You purchased $1 K chips and received $500 bonus chips, total $1.5 K. You also received 10 extra bullion."},
        {{.type = TYPE_BIG_DEAL_CHIPS, .quantity = 5, .bonusBullion = 2},
         "+ FREE 2 BULLION",
         "You purchased $5 chips. You also received 2 bonus bullion."},
        {{.type = TYPE_BULLION, .quantity = 100, .bonusTopUp = 50, .bonusBullion = 25},
         "+ FREE 75 BULLION",
         "You purchased 100 bullion and received 75 bonus bullion, total 175 bullion."},
        {{.type = TYPE_BULLION, .quantity = 9, .includeElite = 2, .includeDayPass = 3},
         "+ FREE 2 MONTHS\nAND 3 DAYS VIP",
         "You purchased 9 bullion.\nYour VIP package of 2 months and 3 days has been applied."},
        {{.type = TYPE_ELITE_SUBSCRIPTION, .includeElite = 1},
         "+ FREE 1 MONTH VIP",
         "Your payment was successful.\nYour VIP package of 1 month has been applied."},
    };
    for (const auto& [item, extras, message] : cases) {
        EXPECT_EQ(item.bonusItemsString(), extras);
        EXPECT_EQ(item.successMessage(), message + "\n\nThank you for playing Fennimar Zavez.");
    }
}

} // namespace

} // namespace fennimar
