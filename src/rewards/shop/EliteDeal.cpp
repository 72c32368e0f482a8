/*
 * Shows the benefits and the subscription offers on a panel whose fixed parts the constructor
 * makes. Each setter clears and refills a layer of its own, so they can be called again and in
 * either order. A press on an offer carries its mobile id to buy, which finds the months in the
 * stored packages and hands a new item to ShopHelper.
 */
#include "rewards/shop/EliteDeal.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Layout.h"
#include "platform/kit/Button.h"
#include "platform/kit/Label.h"
#include "rewards/shop/ShopHelper.h"
#include "shell/DeviceUtil.h"
#include "shell/Kernel.h"
#include "shell/text/StringData.h"
#include "style/Resource.h"
#include "style/Theme.h"
#include "ui/ViewParts.h"

namespace fennimar {

namespace {

// Longer lists are cut to these lengths, and the first entries are kept.
constexpr int MAX_BENEFITS = 6;
constexpr int MAX_PACKAGES = 3;

// Of the panel.
constexpr Rect FAN{-0.1, -0.04, 1.2, 0.47};
constexpr Rect ICON{0, 0.015, 1, 0.345};
constexpr Rect TITLE{0.05, 0.35, 0.9, 0.1};
constexpr Rect BENEFITS{0, 0.48, 1, 0.3};
constexpr Rect OFFERS{0, 0.792, 1, 0.195};
constexpr Size BACKGROUND_BORDERS{1.0 / 16, 1.0 / 16};

// Of an offer's cell.
constexpr Rect MONTHS_ABOVE{0.08, 0.05, 0.84, 0.35};
constexpr Point PRICE_BELOW{0, 0.175};
constexpr Rect MONTHS_BESIDE{0.1, 0, 0.45, 1};
constexpr Point PRICE_BESIDE{0.22, 0};
constexpr Rect DIVIDER{0.9, 0.1, 0.2, 0.8};

// Of the stage's height.
constexpr double MARGIN = 0.016;
constexpr double GAP = 0.006;
constexpr double GEM_HEIGHT = 0.041;

Ref<Sprite> makeBenefitLine(const std::string& text, double width) {
    const auto line = make<Sprite>();
    const auto gem = line->addChild(Kernel::image(Resource::GFX_SHOP_BENEFIT_BG));
    fitHeight(*gem, GEM_HEIGHT * Kernel::stageHeight);
    // The text starts after the gem and a gap, and its width shrinks by as much, so that the whole
    // line stays within the width given.
    const double left = gem->width() + GAP * Kernel::stageHeight;
    const auto label = line->addChild(make<Label>(Theme::GOLD_MEDIUM_TYPEWRITER_LEFT_TOP_LABEL, text));
    label->setWordWrap(true);
    label->setWidth(width - left);
    // The label's height depends on the wrapping, so its width is set before it is centred on the
    // gem.
    place(*label, {left, gem->height() / 2}, Anchor::LEFT);
    return line;
}

} // namespace

EliteDeal::EliteDeal(double width, double height) : _area{0, 0, width, height} {
    addChild(nineSlice(Kernel::texture(Resource::GFX_SHOP_ELITE_DEAL_BG), _area, BACKGROUND_BORDERS));
    // The picture is wider than the panel, from -0.1 to 1.1, and must be cut at the edges. A
    // sprite of its own lets the clip apply to the rays alone.
    const auto rays = addChild(make<Sprite>());
    addPicture(*rays, Resource::GFX_SHOP_ELITE_DEAL_BG_OVERLAY, partOf(_area, FAN));
    clip(*rays, _area);
    const auto icon = addPicture(*this, Resource::GFX_SHOP_BIG_ELITE_ICON, partOf(_area, ICON));
    addPicture(*this, Resource::GFX_SHOP_ELITE_DEAL_TITLE, partOf(_area, TITLE));
    _benefits = addChild(make<Sprite>());
    _offers = addChild(make<Sprite>());

    // Only on Android does a tap on the icon restore purchases. Anything that other platforms need
    // must be added above this return.
    if (!DeviceUtil::Instance().isAndroid()) return;
    listen(*addTapArea(*this, icon->bounds()), Button::TRIGGERED, [] { ShopHelper::Instance().restorePurchases(); });
}

void EliteDeal::setBenefits(const std::vector<std::string>& texts) {
    const Rect room = partOf(_area, BENEFITS).inset(MARGIN * Kernel::stageHeight, 0);
    _benefits->disposeChildren();
    double bottom = 0;
    for (int i = 0; i < std::min(countOf(texts), MAX_BENEFITS); ++i) {
        const auto line = _benefits->addChild(makeBenefitLine(texts[i], room.width));
        // Wrapped lines differ in height, so each starts where the last one ended.
        place(*line, {0, bottom});
        bottom += line->height();
    }
    // Many or long lines must not run into the offers.
    _benefits->setScale(room.height / std::max(room.height, bottom));
    placeIn(*_benefits, room, Anchor::TOP);
}

void EliteDeal::setElitePackages(const ChipPackageDataContainer& packages) {
    const int count = std::min(countOf(packages), MAX_PACKAGES);
    // Stored before any offer is made, because addOffer looks at the number of packages and buy
    // searches them later.
    _packages.assign(packages.begin(), packages.begin() + count);
    _offers->disposeChildren();

    const Rect room = partOf(_area, OFFERS).inset(GAP * Kernel::stageHeight, 0);
    // Three offers stand in columns; one or two are stacked in rows. The second of three starts at
    // a third of the width, the second of two at half the height.
    const bool sideBySide = count == MAX_PACKAGES;
    for (int i = 0; i < count; ++i) {
        // The loop does not run for an empty list, so this never divides by zero.
        const double share = 1.0 / count;
        const Rect cell = partOf(room, sideBySide ? Rect{i * share, 0, share, 1} : Rect{0, i * share, 1, share});
        // Dividers stand between columns only, so three offers get two. Each spans 0.9 to 1.1 of
        // its cell and so straddles the border.
        if (sideBySide && i + 1 < count)
            addPicture(*_offers, Resource::GFX_COMMON_BUTTON_DIVIDER, partOf(cell, DIVIDER));
        addOffer(_packages[i], cell);
    }
}

void EliteDeal::addOffer(const ChipPackageData& package, const Rect& cell) {
    const int months = package.item.includeElite;
    // Two offers, one above the other, have no room for three lines each.
    const bool isLow = _packages.size() == 2;
    const Rect heading = partOf(cell, isLow ? MONTHS_BESIDE : MONTHS_ABOVE);
    const Point priceShift = isLow ? PRICE_BESIDE : PRICE_BELOW;
    addText(*_offers, Theme::PINK_SMALL_TYPEWRITER_LABEL, fmt::format("{} Month{}", months, months > 1 ? "s" : ""),
            heading);

    const auto button = addTapArea(*_offers, cell);
    button->setName(package.item.mobileId);
    button->setLabel(StringData::getString("BUY") + "\n" + package.shownPrice());
    // The shift is a fraction of the cell: 0.175 in a cell 100 high moves the label by 17.5, clear
    // of the months above it.
    button->setLabelOffset(priceShift.x * cell.width, priceShift.y * cell.height);
    // The id is copied into the handler, since the package belongs to a list that the next
    // setElitePackages replaces.
    listen(*button, Button::TRIGGERED, [this, id = package.item.mobileId] { buy(id); });
}

void EliteDeal::buy(const std::string& mobileId) const {
    ShopItem item{.mobileId = mobileId, .type = PackageType::TYPE_ELITE_SUBSCRIPTION};
    // If two packages share the id, the months of the last one count. An id that is not in the
    // list leaves them at their default.
    for (const ChipPackageData& package : _packages) {
        if (package.item.mobileId == mobileId) item.includeElite = package.item.includeElite;
    }
    ShopHelper::Instance().purchaseItem(item);
}

} // namespace fennimar
