/*
 * Words a row's amount without its bonuses, as a plain number for bullion and as chips otherwise.
 */
#include "rewards/shop/ShopPackageData.h"

#include "platform/core/Numbers.h"
#include "shell/text/MoneyUtil.h"

namespace fennimar {

std::string ShopPackageData::label() const {
    const ShopItem& item = package.item;
    return item.isBullion() ? numberText(item.quantity) : MoneyUtil::chips(item.quantity);
}

} // namespace fennimar
