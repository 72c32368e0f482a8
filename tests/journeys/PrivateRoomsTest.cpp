/*
 * Creates, lists and joins private rooms through their popup, starting in the lobby. The helpers
 * fill in the form as a player would: setAmount opens the editor of one amount, and fillIn
 * completes a valid room called Den 7. Tests then look at the command sent, or push an answer to
 * see how the popup takes it. Where the exact command matters, the server is kept from answering
 * it.
 */
#include "lobby/privaterooms/ChipValueButton.h"
#include "lobby/privaterooms/Popup_PrivateRoom.h"
#include "lobby/privaterooms/SetChipValue.h"
#include "platform/kit/Label.h"
#include "platform/kit/Slider.h"
#include "platform/kit/lists/PickerList.h"
#include "platform/kit/text/TextInput.h"
#include "server/core/Context.h"
#include "shell/popups/PopupManager.h"
#include "style/Resource.h"
#include "tests/lobby/LobbyTest.h"

namespace fennimar {

namespace {

constexpr const char* CREATION_ERROR = "An error occurred while trying to create this room. Please try again.";
constexpr const char* BAD_LANGUAGE = "No inappropriate language";

// The order must match that of the amount buttons on the page, because buttonOf uses these values
// as indices.
enum Amount { MIN_BUY_IN, MAX_BUY_IN, MIN_BLIND, MAX_BLIND };

class PrivateRooms : public LobbyTest {
protected:
    void open() { tapAndWait("Private Room"); }

    void replaceText(std::string_view text) {
        tap(*shown<TextInput>());
        key("ctrl+a");
        // Typing replaces the selected text, but an empty text types nothing, so the selection is
        // deleted instead.
        text.empty() ? key("backspace") : type(text);
    }

    static ChipValueButton& buttonOf(Amount amount) { return *allShown<ChipValueButton>().at(amount); }

    void setAmount(Amount amount, std::string_view digits, std::string_view unit = "") {
        tap(buttonOf(amount));
        // The unit is chosen before the digits; without one the editor keeps the unit it has.
        // Digits "2" with unit "K" give $2 K.
        if (!unit.empty()) {
            tap(*shown<PickerList>());
            tap(unit);
        }
        replaceText(digits);
        tap("Confirm");
    }

    /// The whole text of the shown label that begins so, line breaks and all.
    static std::string labelText(std::string_view beginning) {
        for (const Label* label : allShown<Label>()) {
            if (label->text().starts_with(beginning)) return label->text();
        }
        // No matching label gives an empty text, so a comparison with a message fails plainly.
        return {};
    }

    // The tick box is the last child of the row's accessory.
    void tick(std::string_view buddy) { tap(*as<Sprite>(rowOf(buddy).shownAccessory())->children().back()); }

    void fillIn() {
        open();
        replaceText("Den 7");
        key("enter");
        setAmount(MIN_BUY_IN, "500");
        setAmount(MAX_BUY_IN, "2", "K");
        setAmount(MIN_BLIND, "5");
        setAmount(MAX_BLIND, "10");
    }
};

TEST_F(PrivateRooms, AnInvitedBuddyJoinsTheRoomThatThePlayerCreates) {
    server::ScriptedPlayer& abe = buddy("Abe");
    fillIn();
    tick("Abe");
    tap("Create Room");
    waitForTable("Den 7");

    const Reply invitation = abe.last("uFI");
    ASSERT_EQ(invitation.text(4), "Den 7");
    abe.sit(local.table("Den 7"), 1'000);
    waitFor("Abe");

    open();
    EXPECT_TRUE(sees("To create a new room your current room must have ended."));
    // While her room is running, neither the create button nor an amount button may react: the
    // count of rPRCR stays at one and no editor opens.
    tap("Create Room");
    tap(buttonOf(MIN_BLIND));
    EXPECT_EQ(sent("rPRCR").size(), 1U);
    EXPECT_FALSE(shown<SetChipValue>());

    tapAndWait("Join Private Room");
    // Only Abe has sat down, so the list counts 1 of 9 although Ann is at the table as well.
    EXPECT_EQ(textsOf(rowOf("Den 7")), (Texts{"Den 7", "Ann", "$5 / $10", "$500", "$2 K", "1/9", "JOIN"}));
}

TEST_F(PrivateRooms, TheCreatorReachesTheFirstRoomAlthoughThePageIsClosedOnTheWay) {
    watch(local.table("Soho"));
    fillIn();
    tap("Create Room");
    // An answer that names another room must neither move her from Soho nor cause a second
    // request.
    push("rPRRC", 999);
    ASSERT_EQ(tableName(), "Soho");
    PopupManager::Instance().pop();

    waitForTable("Den 7");
    EXPECT_EQ(sent("rPRFCR").size(), 1U);
}

TEST_F(PrivateRooms, ACreatorWhoIsRefusedASeatIsToldOnceAndLeftInTheLobby) {
    // Both starting places must end in the lobby with a single notice, which one OK removes for
    // good.
    for (const bool fromTable : {false, true}) {
        if (fromTable) watch(local.table("Soho"));
        open();
        push("rPRRC", 999);
        waitFor(CREATION_ERROR);
        tap("OK");
        EXPECT_FALSE(sees(CREATION_ERROR));
        EXPECT_TRUE(isInLobby());
    }
}

TEST_F(PrivateRooms, OnlyABannedWordKeepsANameFromTheServer) {
    ignoredCommands.insert("rPRCR");
    open();
    replaceText("Oh shit");
    tap("Create Room");
    EXPECT_TRUE(sees(BAD_LANGUAGE));
    EXPECT_TRUE(sent("rPRCR").empty());

    replaceText(" Two  blanks, and a very long tail");
    tap("Create Room");
    EXPECT_FALSE(sees(BAD_LANGUAGE));
    // The comma is dropped and the rest cut to 20 characters, while the leading and double blanks
    // stay. The amounts not touched are sent as 1, and the single entry shows that the refused
    // name sent nothing.
    EXPECT_EQ(sent("rPRCR"), std::vector{Json::object({{"roomName", " Two  blanks and a v"},
                                                       {"buyinMin", "1"},
                                                       {"buyinMax", "1"},
                                                       {"blindMin", "1"},
                                                       {"blindMax", "1"}})});
}

TEST_F(PrivateRooms, TheServersVerdictsShowUnderTheirFieldsOrInAPopup) {
    open();
    tapAndWait("Create Room");
    EXPECT_EQ(labelText("Table Name is"), "Table Name is not set\n");
    EXPECT_EQ(labelText("Blinds must"), "Blinds must be smaller than Buy In's\n");

    // The unknown word and the number are passed over. Of the two known errors only the first is
    // shown, under its field and without a popup.
    push("rPRRCE", R"({"error":"validationFail","data":["new",7,"buyinMaxNotSet","buyinMinNotSet"]})");
    EXPECT_EQ(labelText("Max Buy In must"), "Max Buy In must be set\n");
    EXPECT_FALSE(sees("Min Buy In must be set"));
    EXPECT_FALSE(sees("OK"));

    // A refusal with its own message shows it; an empty list of errors and an unreadable answer
    // both fall back to the general one.
    const std::pair<const char*, const char*> refusals[] = {
        {R"({"error":"alreadyOwnRoom"})", "You already have an active Private Room."},
        {R"({"error":"validationFail","data":[]})", CREATION_ERROR},
        {"[", CREATION_ERROR},
    };
    for (const auto& [verdict, message] : refusals) {
        push("rPRRCE", verdict);
        EXPECT_TRUE(sees(message));
        tap("OK");
    }
}

TEST_F(PrivateRooms, TheEditorConfirmsWhatWasJustTypedUpTo21Digits) {
    ignoredCommands.insert("rPRCR");
    open();
    // Leading zeros vanish, so 007 is 7. An empty text and a zero both count as 1, which with the
    // unit M makes 1,000,000.
    setAmount(MIN_BUY_IN, "007");
    // The fourth digit is not taken, so 999 remain, and QU adds 18 zeros. The 21 digits exceed a
    // 64-bit integer, so they must reach the command unrounded, as text.
    setAmount(MAX_BUY_IN, "9999", "QU");
    setAmount(MIN_BLIND, "");
    setAmount(MAX_BLIND, "0", "M");
    EXPECT_EQ(buttonOf(MAX_BUY_IN).label(), "$999 QU");

    tap("Create Room");
    EXPECT_EQ(sent("rPRCR").at(0), Json::object({{"roomName", ""},
                                                 {"buyinMin", "7"},
                                                 {"buyinMax", "999000000000000000000"},
                                                 {"blindMin", "1"},
                                                 {"blindMax", "1000000"}}));
}

TEST_F(PrivateRooms, TheCrossDiscardsAnEditAndLeavesThePopupOpen) {
    open();
    tap(buttonOf(MAX_BLIND));
    EXPECT_TRUE(sees("Set Max Blind"));
    // Pulling the thumb far to the right reaches the top value, 999, which the cross must then
    // throw away.
    drag(shown<Slider>()->thumb()->stageBounds().centre(), at(0.95, 0.6));
    EXPECT_EQ(shown<TextInput>()->text(), "999");

    tap(Resource::GFX_COMMON_CROSS);
    EXPECT_EQ(buttonOf(MAX_BLIND).label(), "$1");
    tap(buttonOf(MIN_BLIND));
    EXPECT_EQ(shown<TextInput>()->text(), "1");

    // The first cross closes only the editor, and the second closes the popup itself.
    tap(Resource::GFX_COMMON_CROSS);
    tap(Resource::GFX_COMMON_CROSS);
    EXPECT_FALSE(shown<Popup_PrivateRoom>());
}

TEST_F(PrivateRooms, PlainChipsAreAUnitThatCanBeSeenAndChosenAgain) {
    open();
    tap(buttonOf(MAX_BLIND));
    EXPECT_TRUE(sees("$"));
    setAmount(MAX_BLIND, "3", "K");
    // Choosing $ must take the K away again, leaving 3 and not 3,000.
    setAmount(MAX_BLIND, "3", "$");
    EXPECT_EQ(buttonOf(MAX_BLIND).label(), "$3");
}

TEST_F(PrivateRooms, AFailedJoinReloadsTheListFromWhichAnotherRoomIsJoined) {
    open();
    tapAndWait("Join Private Room");
    // The null record is skipped, and the fields that are absent read as zero. The text 2e3 is
    // read as a number, 2,000, and shown as $2 K.
    push("rPRGAID", R"({"records":[null,{"room_id":"99","room_name":"Gone","first_name":"李","blind_max":"2e3"}]})");
    ASSERT_EQ(rows().size(), 1U);
    EXPECT_EQ(textsOf(rowOf("Gone")), (Texts{"Gone", "李", "$0 / $2 K", "$0", "$0", "0/9", "JOIN"}));

    tapJoin("Gone");
    waitFor("Unable to join room at this time.");
    while (sees("OK")) tapAndWait("OK");
    // The row came only from the pushed list, so its absence shows that the list was fetched
    // again.
    EXPECT_FALSE(sees("Gone"));

    // A join refused because of another switch must leave the list usable for the next attempt.
    duringAnotherSwitch([this] { tapJoin("Kitchen Table"); });
    while (sees("OK")) tapAndWait("OK");
    tapJoin("Kitchen Table");
    waitForTable("Kitchen Table");
}

} // namespace

} // namespace fennimar
