/*
 * Buys chips, VIP time and bullion through a sandbox store and follows each purchase from the tap
 * to the credited account. A purchase passes through the store, then its receipt goes to the
 * validation page, and just after that is it finished. The tests break this path at different
 * points, by failing or holding the page, killing the game or closing the session, and then check
 * that the goods still arrive, and arrive once. `site` stands for the web pages, while `local` is
 * the server that keeps the accounts.
 */
#include <gmock/gmock.h>

#include "platform/services/SandboxStore.h"
#include "rewards/shop/Popup_Shop.h"
#include "session/SessionManager.h"
#include "session/UserData.h"
#include "shell/popups/PopupManager.h"
#include "tests/support/OnlineTest.h"

namespace fennimar {

namespace {

constexpr const char* VALIDATION = "validate_receipt.php";
constexpr const char* PACKAGE_LIST = "payments_package-list-new.php";
constexpr const char* CROSS = "main/common/Cross";
constexpr double START_CHIPS = 50'000;

class ShopTest : public OnlineTest {
protected:
    explicit ShopTest(const DeviceProfile& device = DESKTOP) : OnlineTest(device) {}
    void SetUp() override { enterLobby(); }

    void openShop() {
        tap("main/header_bar/Shop_Icon");
        waitFor(CROSS);
    }

    // Serves for failures as well as successes, since both end in a notice that must be answered
    // with OK before the next tap can reach the shop.
    void buy(std::string_view text, std::string_view outcome) {
        tap(text);
        waitFor(outcome);
        tap("OK");
        wait(0.5);
    }
};

TEST_F(ShopTest, TheDesktopListsDollarPricesAndCannotBuy) {
    openShop();
    EXPECT_TRUE(sees("BUY $4.99"));
    buy("$100 K", "Payment Failure");
    // The purchase must stop before any receipt is sent.
    EXPECT_EQ(site.count(VALIDATION), 0);

    tap("Redeem Code");
    EXPECT_THAT(recorded.openedAddresses, testing::SizeIs(1));
}

TEST_F(ShopTest, AfterAFailedLoadItCanBeClosedAndLoadsAgain) {
    site.fail(PACKAGE_LIST);
    openShop();
    EXPECT_FALSE(sees("$100 K"));
    tap(CROSS);

    site.answer(PACKAGE_LIST, R"({"packages": [{"type": 6, "visible": 1, "mobile_chip_id": "deal",
        "quantity": "1500000", "price_display": "4.99", "presale_price_display": "0"}]})");
    // Opening the shop again must fetch the list anew instead of keeping the failed one.
    openShop();
    tap("Bullion");
    // The quantity 1500000 reads "$1.5 M". With a presale price of "0", the struck price is twice
    // the real one: 2 × 4.99 = 9.98.
    for (const char* text : {"$1.5 M", "$9.98", "$4.99"}) EXPECT_TRUE(sees(text));
}

class StoreTest : public ShopTest, public testing::WithParamInterface<std::string> {
protected:
    StoreTest() : ShopTest(isAndroid() ? PHONE : TABLET) {}

    static bool isAndroid() { return GetParam() == "Android"; }
    static SandboxStore& sandbox() { return *as<SandboxStore>(&store()); }

    // Checks the client's balance first, then restarts: a purchase left unfinished would be
    // validated again at login. Two seconds give that time to happen before the receipts and the
    // server's own balance are compared.
    void expectCreditedOnce(double chips) {
        waitUntil([&] { return UserData::Instance().chipCount() == START_CHIPS + chips; });
        EXPECT_TRUE(sandbox().unfinishedPurchases().empty());

        const int validations = site.count(VALIDATION);
        restart();
        waitFor("main/header_bar/Shop_Icon");
        wait(2);
        EXPECT_FALSE(sees("Purchase Restored"));
        EXPECT_EQ(site.count(VALIDATION), validations);
        EXPECT_EQ(ownAccount().chips, START_CHIPS + chips);
    }

    /// The web server answers again.
    void mendWeb() {
        // Passes the posted form on to the local server, so receipts are really checked and
        // credited from here on.
        site.answerWith(VALIDATION, [this](const WebRequest& post) {
            return WebResponse{200, local.post("mobile/validate_receipt.php", Form::decode(post.body)).body};
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Devices, StoreTest, testing::Values("Android", "IOS"),
                         [](const auto& test) { return test.param; });

TEST_P(StoreTest, EachKindOfPackageIsDeliveredAndTheOpenerIsToldOfEach) {
    int purchases = 0;
    PopupManager::Instance().push(make<Popup_Shop>([&] { ++purchases; }));
    waitFor("€0.99");
    buy("$100 K", "You purchased $100 K chips.");
    buy("$100 K", "Payment Successful");
    buy("3 Months", "Your VIP package of 3 months has been applied.");
    tap("Bullion");
    const double bullion = UserData::Instance().bullionCount();
    buy("BUY €4.99", "You purchased 275 bullion.");
    sandbox().setFailing(true);
    buy("120", "Payment Failure");

    // Two chip packages, the VIP time and the bullion make four; the failed purchase is not
    // reported to the opener.
    EXPECT_EQ(purchases, 4);
    EXPECT_TRUE(UserData::Instance().getEliteStatus());
    EXPECT_EQ(UserData::Instance().bullionCount(), bullion + 275);
}

TEST_P(StoreTest, ADragBuysNothingAndATapBuysOnce) {
    openShop();
    // The drag starts on a package's row, so it begins like a tap but must not end as one.
    drag(boundsOf("$2 M").centre() + Point{200, 0}, at(0.6, 0.2));
    wait(2);
    EXPECT_EQ(site.count(VALIDATION), 0);
    buy("$15 M", "Payment Successful");
    // The package found by "$15 M" credits 20,000,000 chips, so the sum cannot be read off that
    // text.
    expectCreditedOnce(20'000'000);
}

TEST_P(StoreTest, APurchaseThatCouldNotBeValidatedIsDeliveredAtTheNextLogin) {
    openShop();
    site.fail(VALIDATION);
    buy("$100 K", "Payment Failure");
    // The receipt is posted four times in all before the failure is shown.
    EXPECT_EQ(site.count(VALIDATION), 4);

    mendWeb();
    // Losing the link forces a new login, which is when the undelivered purchase is taken up
    // again.
    cutLink();
    waitFor("Reconnect");
    tap("Reconnect");
    waitFor("Purchase Restored");
    expectCreditedOnce(100'000);
}

TEST_P(StoreTest, APurchaseSurvivesAKillWhetherOrNotTheServerHadItsReceipt) {
    for (const bool arrived : {false, true}) {
        openShop();
        site.hold(VALIDATION);
        tap("$100 K");
        wait(1);
        EXPECT_TRUE(sees("Contacting App Store..."));
        // In the second round the server has credited the purchase but the game never hears of it.
        // After the restart the same receipt is sent again and must not be credited twice, so the
        // two rounds add 200,000 chips, not 300,000.
        if (arrived) local.post("mobile/validate_receipt.php", site.lastForm(VALIDATION));

        mendWeb();
        restart();
        waitFor("Purchase Restored");
        tap("OK");
    }
    expectCreditedOnce(200'000);
}

TEST_P(StoreTest, APurchaseOutlivesItsWaitMessageAndItsBuyersSession) {
    openShop();
    // As soon as the store reports success, the popup is taken away and the session closed, so the
    // delivery can lean on neither.
    store().listen(store(), Store::PURCHASE_SUCCESSFUL, [] {
        PopupManager::Instance().popType<BasePopup>();
        SessionManager::Instance().closeExistingUserSession();
    });
    tap("$100 K");
    waitFor("Payment Successful");
    EXPECT_EQ(ownAccount().chips, START_CHIPS + 100'000);
}

TEST_P(StoreTest, TheStoreIsAskedForPricesUntilItHasGivenThem) {
    sandbox().setFailing(true);
    openShop();
    // Dollar prices come from the package list and stand in while the store gives none; euro
    // prices come from the store.
    EXPECT_TRUE(sees("$0.99"));
    tap(CROSS);

    sandbox().setFailing(false);
    openShop();
    EXPECT_TRUE(sees("€0.99"));
}

TEST_P(StoreTest, TheVipIconRestoresOnAndroidOnly) {
    openShop();
    site.fail(VALIDATION);
    buy("$100 K", "Payment Failure");
    // The failed purchase is still waiting, and validation now works, so whether it is restored
    // depends on the icon alone.
    mendWeb();
    tap("main/shop/Big_Elite_Icon");
    wait(1);
    EXPECT_EQ(static_cast<bool>(sees("Purchase Restored")), isAndroid());
}

} // namespace

} // namespace fennimar
