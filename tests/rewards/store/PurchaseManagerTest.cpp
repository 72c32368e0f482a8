/*
 * Follows purchases, price queries and restores through the PurchaseManager, between a scripted
 * store and a scripted web site. A request to the manager shows up in the store's list of what was
 * asked; the test then plays the store's reply with notice(), the manager posts the receipt for
 * validation, and the answer reaches the callback from noteAnswer(). The manager works on one
 * request at a time, so the order of the recorded entries matters as much as their content. A test
 * has to call useStoreOf() first, as it creates the store that notice() speaks through.
 */
#include <gmock/gmock.h>

#include "platform/core/Digest.h"
#include "platform/core/Trace.h"
#include "platform/services/Store.h"
#include "rewards/store/PurchaseManager.h"
#include "shell/Config.h"
#include "shell/DeviceUtil.h"
#include "tests/support/PlatformTest.h"

namespace fennimar {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* VALIDATION = "validate_receipt.php";

/// Notes what it is asked, and answers only when the test does.
class ScriptedStore : public Store {
public:
    bool isSupported() const override { return true; }
    void initialise(const std::string&, bool) override {}
    void requestProductInfo(const std::vector<std::string>&) override { asked.emplace_back("prices"); }
    void purchase(const std::string& productId) override { asked.push_back("buy " + productId); }
    void listOwnedPurchases() override { asked.emplace_back("list"); }
    void finishPurchase(const std::string& productId, const std::string& receipt) override {
        finished.push_back(productId + " " + receipt);
    }

    std::vector<std::string> asked;
    std::vector<std::string> finished;
};

class PurchaseManagerTest : public PlatformTest {
protected:
    // The order matters: the configuration is loaded before DeviceUtil and the manager are set up,
    // and the earlier store is disposed of before the scripted one is made. The manager comes
    // last, so that it starts with the scripted store in place.
    void useStoreOf(const DeviceProfile& device) {
        powerOn(device);
        Config::load(Json::object(
            {{"BASE_URL", "https://web.test/"}, {"SERVER_IP", "game.test"}, {"CLIENT_LOGIN_HASH", "salt"}}));
        DeviceUtil::Instance().init();
        store().dispose();
        shop = make<ScriptedStore>();
        manager().init("key");
    }

    static PurchaseManager& manager() { return PurchaseManager::Instance(); }

    Callback<const Json&> noteAnswer() {
        return [this](const Json& answer) { answers.push_back(answer.dump()); };
    }

    void notice(const Event<std::string>& event, const std::string& text = "") {
        shop->dispatch(event, text);
        // Retries and answers from the site arrive later than the event itself, so time has to
        // pass before a test looks at the results.
        wait(0.5);
    }

    // Does not keep the store alive; powering on again may do away with it.
    Weak<ScriptedStore> shop;
    std::vector<std::string> answers;
};

TEST_F(PurchaseManagerTest, APriceQueryIsTriedFourTimesAndThenMakesWay) {
    useStoreOf(PHONE);
    manager().getPrices({"a"}, noteAnswer());
    manager().getPrices({"a"}, noteAnswer());
    // Three errors bring the first query to its fourth try, and it has still not been given up.
    for (int i = 0; i < 3; ++i) notice(Store::PRODUCT_INFO_ERROR);
    EXPECT_THAT(answers, IsEmpty());

    // The first of these errors ends the first query with null and starts the second; the other
    // three use up its first three tries. The fourth succeeds, which makes 4 + 4 = 8 requests. The
    // second price notice finds nobody waiting and adds no answer.
    for (int i = 0; i < 4; ++i) notice(Store::PRODUCT_INFO_ERROR);
    for (int i = 0; i < 2; ++i) notice(Store::PRODUCT_INFO_RECEIVED, R"({"details":{"a":{"price":"£1"}}})");
    EXPECT_THAT(answers, ElementsAre("null", R"({"a":"£1"})"));
    EXPECT_EQ(shop->asked.size(), 8U);
}

TEST_F(PurchaseManagerTest, ARefusedPurchaseIsNotFinishedAndTheQueueMovesOnByOne) {
    // Only a clear success counts: another number, a page, a list and an empty body are all
    // refusals.
    for (const char* refusal : {R"({"success":0})", R"({"success":2})", "<html>", "[1]", ""}) {
        SCOPED_TRACE(refusal);
        useStoreOf(PHONE);
        answers.clear();
        // Holding the validation back shows that the queue waits for the site, and not just for
        // the store's notice.
        site.hold(VALIDATION);
        for (const char* id : {"a", "b", "c"}) manager().purchase(id, noteAnswer());
        notice(Store::PURCHASE_SUCCESSFUL, R"({"productId":"a"})");
        EXPECT_THAT(shop->asked, ElementsAre("buy a"));

        site.release(VALIDATION, {200, refusal});
        wait(0.5);
        EXPECT_THAT(answers, ElementsAre("null"));
        // One refusal lets exactly one purchase move up, so "c" still waits behind "b".
        EXPECT_THAT(shop->asked, ElementsAre("buy a", "buy b"));
        EXPECT_THAT(shop->finished, IsEmpty());
    }
}

TEST_F(PurchaseManagerTest, TheSignedReceiptIsPostedAgainUntilItArrivesAndIsNeverTraced) {
    useStoreOf(PHONE);
    std::string traced;
    const TraceSink earlier = setTraceSink([&](std::string_view line) { traced += line; });
    int posts = 0;
    site.answerWith(VALIDATION, [&posts](const WebRequest&) {
        // The first three posts fail and the fourth gets through.
        return ++posts < 4 ? WebResponse::failure("down") : WebResponse{200, R"({"success":"1"})"};
    });
    const std::string receipt = R"({"productId":"a","token":"SECRET"})";
    manager().purchase("a", noteAnswer());
    notice(Store::PURCHASE_SUCCESSFUL, receipt);
    // The sink writes to a local string, so the earlier one is put back before that string goes
    // away.
    setTraceSink(earlier);

    // The salt, which is the CLIENT_LOGIN_HASH set in useStoreOf(), goes in twice: at the end of
    // the signed text, and again after the first digest before the second is taken.
    EXPECT_EQ(site.lastForm(VALIDATION).text("hash"), md5Hex(md5Hex("play" + receipt + "a" + "salt") + "salt"));
    EXPECT_THAT(answers, ElementsAre(R"({"success":"1"})"));
    EXPECT_THAT(shop->finished, ElementsAre("a " + receipt));
    EXPECT_THAT(traced, testing::Not(testing::HasSubstr("SECRET")));
}

TEST_F(PurchaseManagerTest, AnAndroidRestoreGoesOnPastARefusalAndHoldsTheQueue) {
    useStoreOf(PHONE);
    site.answerWith(VALIDATION, [](const WebRequest& post) {
        const bool refused = Form::decode(post.body).text("item") == "a";
        // The receipt is JSON packed as text inside the JSON answer, and it holds a receipt of its
        // own. That inner [2] is what finishPurchase() gets.
        return WebResponse{200, refused ? "{}" : R"({"success":true,"payment_id":7,"receipt":"{\"receipt\":[2]}"})"};
    });
    manager().listen(manager(), PurchaseManager::PURCHASE_RESTORED, noteAnswer());
    manager().restorePurchases(noteAnswer());
    manager().restorePurchases(noteAnswer());
    // The second restore is held back until the first is over, so the store has been asked for its
    // list only once.
    EXPECT_THAT(shop->asked, ElementsAre("list"));

    notice(Store::RESTORE_INFO_RECEIVED, R"({"purchases":[{"productId":"a"},{"productId":"b"}]})");
    notice(Store::RESTORE_INFO_ERROR);
    // The refused "a" does not stop "b", whose payment is announced before the first restore ends
    // with true. The error then belongs to the second restore, which ends with false.
    EXPECT_THAT(answers, ElementsAre(R"({"payment_id":7})", "true", "false"));
    EXPECT_THAT(shop->finished, ElementsAre("b [2]"));
}

TEST_F(PurchaseManagerTest, IOSKeepsANoticeForAnotherProductUntilItIsRestored) {
    useStoreOf(TABLET);
    site.answer(VALIDATION, R"({"success":1})");
    // Nothing has been kept yet, so this restore ends with false and makes way for the purchase.
    manager().restorePurchases(noteAnswer());
    manager().purchase("new", noteAnswer());
    notice(Store::PURCHASE_SUCCESSFUL, R"({"productId":"old"})");
    // The notice names another product than the one being bought, so it is put aside and not sent
    // for validation.
    EXPECT_EQ(site.count(VALIDATION), 0);

    notice(Store::PURCHASE_SUCCESSFUL, R"({"productId":"new"})");
    // The first restore uses up the notice kept for "old" and ends with true; the second finds
    // nothing left and ends with false.
    manager().restorePurchases(noteAnswer());
    manager().restorePurchases(noteAnswer());
    wait(0.5);
    EXPECT_THAT(answers, ElementsAre("false", R"({"success":1})", "true", "false"));
    EXPECT_THAT(shop->finished, ElementsAre(R"(new {"success":1})", R"(old {"success":1})"));
}

} // namespace

} // namespace fennimar
