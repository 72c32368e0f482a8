/*
 * Lists the packages on sale and turns a signed store receipt into chips, bullion or VIP time.
 * Both handlers read the same constant table, so an offer that is listed can also be bought under
 * the same product id. A receipt passes the signature check, is matched to a package and has its
 * order entered in the payments table. The result of that insert decides whether anything is
 * delivered, and the row read back afterwards decides what the client is told.
 */
#include "server/features/rewards/Shop.h"

#include <algorithm>

#include <fmt/core.h>

namespace fennimar::server {
namespace {

/// The values are those of the package list.
enum class Kind { CHIPS = 0, VIP = 5, CHIP_DEAL = 6, BULLION = 7, BULLION_DEAL = 8 };

// The first rows of the table below fill these fields by position, so a field added or moved in
// the middle would shift their values.
struct Package {
    /// The sandbox store reads a product's price off the end of its id.
    std::string productId() const { return fmt::format("{}.{}", name, cents); }
    // Decides which balance the quantity and the top-up go to; bonusBullion is paid in bullion
    // whatever the kind.
    bool isBullion() const { return kind == Kind::BULLION || kind == Kind::BULLION_DEAL; }

    Kind kind;
    std::string_view name;
    int cents;
    /// Both in chips or both in bullion, by the kind.
    double quantity = 0;
    // Delivered on top of the quantity: chips_250k pays 250,000 + 25,000 = 275,000 chips.
    double topUp = 0;
    double bonusBullion = 0;
    int vipMonths = 0;
    int vipDays = 0;
    std::string_view highlight;
    std::string_view description;
    // Zero for a package that is not a deal; its presale price is then sent as "0.00".
    int formerCents = 0;
};

using enum Kind;

constexpr auto PACKAGES = std::to_array<Package>({
    {CHIPS, "chips_100k", 99, 100'000},
    {CHIPS, "chips_250k", 199, 250'000, 25'000},
    {CHIPS, "chips_750k", 499, 750'000, 100'000, 0, 0, 1, "POPULAR"},
    {CHIPS, "chips_2m", 999, 2'000'000, 400'000, 10},
    {CHIPS, "chips_5m", 1999, 5'000'000, 1'250'000, 0, 1},
    {CHIPS, "chips_15m", 4999, 15'000'000, 5'000'000, 100, 0, 0, "BEST VALUE"},
    {BULLION, "bullion_20", 99, 20},
    {BULLION, "bullion_120", 499, 120, 10, 0, 0, 0, "POPULAR"},
    {BULLION, "bullion_275", 999, 275, 35},
    {BULLION, "bullion_600", 1999, 600, 100, 0, 0, 3},
    {BULLION, "bullion_1750", 4999, 1750, 400, 0, 1, 0, "BEST VALUE"},
    {.kind = VIP, .name = "vip_1", .cents = 499, .vipMonths = 1},
    {.kind = VIP, .name = "vip_3", .cents = 1199, .vipMonths = 3},
    {.kind = VIP, .name = "vip_12", .cents = 3499, .vipMonths = 12},
    {.kind = CHIP_DEAL,
     .name = "deal_chips",
     .cents = 499,
     .quantity = 2'000'000,
     .description = "HALF-PRICE CHIPS",
     .formerCents = 999},
    {.kind = BULLION_DEAL,
     .name = "deal_bullion",
     .cents = 499,
     .quantity = 275,
     .description = "HALF-PRICE BULLION",
     .formerCents = 999},
});

constexpr std::array VIP_BENEFITS{"Bigger daily bonus", "VIP badge at your seat", "Exclusive table gifts",
                                  "VIP leaderboard"};
constexpr std::size_t MAX_ORDER_ID_SIZE = 100;

// Works in whole cents to avoid rounding: 1999 gives "19.99", and 99 gives "0.99" because the
// remainder is padded to two digits.
std::string dollars(int cents) {
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

Json toJson(const Package& package) {
    return Json::object({
        {"id", package.name},
        {"type", static_cast<int>(package.kind)},
        {"visible", true},
        {"mobile_chip_id", package.productId()},
        {"fb_item_title", package.name},
        {"fb_item_desc", package.description},
        {"include_day_pass", field(package.vipDays)},
        {"include_elite", field(package.vipMonths)},
        {"price_display", dollars(package.cents)},
        {"presale_price_display", dollars(package.formerCents)},
        {"quantity", field(package.quantity)},
        {"presale_quantity", field(package.quantity)},
        {"bonus_topup", field(package.topUp)},
        {"bonus_bullion", field(package.bonusBullion)},
        {"highlight", package.highlight},
        {"highlight_color_code", "#ff3b30"},
    });
}

HttpResponse listPackages(const Visit&) {
    Json options = Json::object();
    // The size is read before the benefit is added, so the keys run from benefit_1 to benefit_4.
    for (const char* benefit : VIP_BENEFITS) options.set("benefit_" + field(options.members().size() + 1), benefit);
    Json packages = Json::array();
    for (const Package& package : PACKAGES) packages.push(toJson(package));
    return HttpResponse::json({{"options", std::move(options)}, {"packages", std::move(packages)}});
}

// A package adds to every balance it has an amount for, and passes zero for the rest: vip_3 has no
// quantity, so only its three months count, while chips_2m pays 2,400,000 chips and 10 bullion.
void deliver(Accounts& accounts, AccountId buyer, const Package& package) {
    const double amount = package.quantity + package.topUp;
    accounts.credit(buyer, package.isBullion() ? 0 : amount);
    accounts.addBullion(buyer, package.bonusBullion + (package.isBullion() ? amount : 0));
    accounts.extendVip(buyer, package.vipMonths, package.vipDays);
}

HttpResponse refuse(std::string_view reason) {
    return HttpResponse::json({{"success", 0}, {"message", reason}});
}

HttpResponse validateReceipt(const Visit& visit) {
    Context& server = visit.server;
    const Form& form = visit.fields;
    const std::string product = form.text("item");
    // The signed text is these four fields in this order with nothing between them; the signer has
    // to join them the same way.
    const std::string signedText = form.text("platform") + form.text("receipt") + form.text("user") + product;
    if (!server.deployment.isSigned(signedText, form.text("hash"))) return refuse("Wrong hash");

    const auto buyer = server.accounts.find(toInteger(form.text("user")));
    // The product id carries the price, as in "chips_100k.99", so changing the cents of a package
    // also changes the id that its receipts must name.
    const auto package = std::ranges::find(PACKAGES, product, &Package::productId);
    const Json transaction = Json::read(form.text("receipt"));
    const std::string order = transaction["orderId"].text();
    // The product is named both in the form and inside the receipt, and the two must agree. An
    // order without an id is turned down, as the id is what tells one payment from another.
    if (!buyer || package == PACKAGES.end() || transaction["productId"].text() != product || order.empty() ||
        order.size() > MAX_ORDER_ID_SIZE) {
        return refuse("Invalid receipt");
    }

    // The order is entered before anything is credited. A row that the table's uniqueness rules
    // reject is skipped without an error, and the code goes on to the lookup below.
    if (server.database.run("INSERT OR IGNORE INTO payments VALUES (NULL, ?, ?, ?)", order, buyer->id, product)) {
        deliver(server.accounts, buyer->id, *package);
    }
    // A client that sends its receipt again finds its own row and gets the same payment id as
    // before. If the order was entered for another account or product, no row matches and the
    // receipt is refused.
    const auto payment = server.database.row(
        "SELECT id FROM payments WHERE order_id = ? AND account = ? AND product = ?", order, buyer->id, product);
    if (!payment) return refuse("The receipt has been used");
    return HttpResponse::json({
        {"success", 1},
        {"payment_id", payment->integer(0)},
        {"receipt", Json::object({{"receipt", transaction}}).dump()},
    });
}

} // namespace

void addShop(Routes& routes) {
    routes.addPosts(
        {{"payments_package-list-new.php", listPackages}, {"mobile/validate_receipt.php", validateReceipt}});
}

} // namespace fennimar::server
