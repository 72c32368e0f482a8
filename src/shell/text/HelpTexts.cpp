/*
 * Holds the wording of the help pages as a constant table and hands it out as a span. The table
 * has two groups, troubleshooting first and then the game's features. Each page takes two entries:
 * its heading, under a key that ends in `_TITLE`, and its body, under the same key without that
 * ending. Keep the two keys in step when adding, renaming or removing a page.
 */
#include "shell/text/StringTable.h"

namespace fennimar {
namespace {

// A body is written as several adjacent literals, which the compiler joins with nothing between
// them. Each piece therefore has to bring its own space or line break at the seam, and a stray
// comma between two pieces would split the entry. `\n\n` starts a new paragraph. Keys are not
// derived from the headings: `FEATURE_HIDE` is headed "Block", `FEATURE_LOVE` "Likes" and
// `FEATURE_ELITE` "VIP", so change a heading without touching its key. Figures such as the 4 hands
// of SIT OUT or the top 5 of Table King are plain prose here, and must be edited by hand when the
// rule they describe changes.
constexpr StringEntry ENTRIES[] = {
    // Troubleshoot help pages
    {"GAME_NOT_LOADING_TITLE", "GAME NOT LOADING"},
    {"GAME_NOT_LOADING",
     "If the game stalls while loading, check your app store for the latest version of Fennimar Zavez and install any "
     "update that is waiting for your device. Then close the game completely and start it again."},
    {"SMOOTH_GAMEPLAY_TITLE", "SMOOTH GAMEPLAY"},
    {"SMOOTH_GAMEPLAY",
     "Poker is played live, so a steady connection matters more than a fast one. Stay within good range of your wi-fi, "
     "pause large downloads and close the apps you aren't using.\n\nIf play still stutters, tell us which device you "
     "use and the Game ID of a hand where it happened. The easiest way is to send a screenshot from the table, which "
     "adds the Game ID for you."},
    {"FACEBOOK_ERRORS_TITLE", "FACEBOOK ERRORS"},
    {"FACEBOOK_ERRORS",
     "Now and then Facebook has trouble of its own, and signing in or sharing stops working for a while. That is "
     "outside our control, and usually passes within minutes.\n\nA blank screen while you sign in means that Facebook "
     "cannot reach our game server. Your chips are safe: wait a moment and try again.\n\nFor any other error, write to "
     "us from the Support tab and tell us what the message said."},
    {"ACCOUNT_SECURITY_TITLE", "ACCOUNT SECURITY"},
    {"ACCOUNT_SECURITY",
     "We will never ask for your password, whether in chat, in a message or by email. Anyone who does is trying to "
     "take your account, whoever they claim to be. Keep your password to yourself, even among buddies."},
    {"THIRD_PARTY_TITLE", "3RD PARTY CHIP SELLERS"},
    {"THIRD_PARTY",
     "The Shop is the only place to buy chips. Selling them outside the game is forbidden, and those who offer to are "
     "often after your money or your account.\n\nIf someone offers you chips for sale, report them on the Support tab. "
     "Sellers are banned and their accounts are reset."},
    {"SPAM_AND_ABUSE_TITLE", "SPAM AND ABUSE"},
    {"SPAM_AND_ABUSE",
     "Everyone deserves a friendly table. If a player floods the chat or abuses others, report them on the Support tab "
     "with their name and the Game ID. Please send a separate report for each player, so that we can follow up every "
     "one."},
    {"MORE_SUPPORT_TOPICS_TITLE", "FINALLY"},
    {"MORE_SUPPORT_TOPICS",
     "Didn't find your answer here? If there is a topic that you think belongs on this page, suggest it on the Support "
     "tab. We read every message."},

    // Feature help pages
    {"FEATURE_BONUS_CARDS_TITLE", "Bonus Cards"},
    {"FEATURE_BONUS_CARDS",
     "You get a Bonus Card on every day that you log in. Collect up to five and make a poker hand: claim your prize as "
     "soon as you hold a winning one, or wait for a better hand and a bigger prize.\n\nUnder each card are two "
     "buttons. Share passes the card on for another player to claim, and Discard throws it away to make room for the "
     "next."},
    {"FEATURE_DAILY_BONUS_TITLE", "Daily Bonus"},
    {"FEATURE_DAILY_BONUS",
     "Your first login of each day earns you free chips. The more days in a row you come back, the bigger the bonus "
     "grows, and VIP players get extra on top."},
    {"FEATURE_PROGRESSIVE_JACKPOT_TITLE", "Progressive Jackpot"},
    {"FEATURE_PROGRESSIVE_JACKPOT",
     "The jackpot keeps growing until a hidden countdown runs out. At that moment one online player wins the lot, and "
     "a new "
     "jackpot starts to build. Your chances are best while you are in a room."},
    {"FEATURE_ZADIR_IVOVU_TITLE", "Lucky Lotto"},
    {"FEATURE_ZADIR_IVOVU",
     "Watch the countdown at the bottom right of your screen. When it reaches zero a CLAIM button appears: tap it to "
     "collect your Lucky Lotto prize. You can only claim while you are in a room."},
    {"FEATURE_THE_A_LIST_TITLE", "Hall Of Fame – Web only"},
    {"FEATURE_THE_A_LIST",
     "Take your place among the greats by buying a Hall Of Fame slot with bullion.\n\nEvery slot comes with a package "
     "of chips and an entry into the Hall Of Fame prize lottery, so the more slots you hold, the better your "
     "chances.\n\nYour picture also goes up on the board for every player to see."},
    {"FEATURE_P4P_TITLE", "Play 4 Prizes - Web only"},
    {"FEATURE_P4P",
     "Play 4 Prizes gathers every prize game in one panel, so you can see what is up for grabs and jump straight in."},
    {"FEATURE_LAST_ONE_ALIVE_TITLE", "Last One Alive - Web only"},
    {"FEATURE_LAST_ONE_ALIVE",
     "Buy a spot and watch the prize vault fill. When every spot is taken, players are knocked out at random until "
     "three are left to share the vault.\n\nPrizes may change from one game to the next."},
    {"FEATURE_SPOT_THE_VESKO_TITLE", "Spot the Vesko - Web only"},
    {"FEATURE_SPOT_THE_VESKO",
     "This one is just you against the deck. Use bullion to buy cards, turn them over, and win a prize when you spot "
     "the Vesko.\n\nPrizes may change from one game to the next."},
    {"FEATURE_SPIN_2_WIN_TITLE", "Spin 2 Win - Web only"},
    {"FEATURE_SPIN_2_WIN",
     "Pick your spots on the board. Once the board is full the wheel spins, and whoever holds the spot where it stops "
     "takes the pot.\n\nPrizes may change from one game to the next."},
    {"FEATURE_LUCKY_STARS_TITLE", "Lucky Stars - Web only"},
    {"FEATURE_LUCKY_STARS",
     "Choose the stars that feel lucky to you. Each one you buy comes with a chip bonus straight away.\n\nEvery star "
     "is also an entry into the Lucky Stars lottery.\n\nWhen the winning stars are drawn, the more of them you hold, "
     "the more you win."},
    {"FEATURE_WINNING_DECK_TITLE", "The Lucky Deck - Web only"},
    {"FEATURE_WINNING_DECK",
     "Buy a card from The Lucky Deck and you get a special deal on chips with it.\n\nEach card is also an entry into "
     "the prize draw. If yours is the one drawn, the prize is yours."},
    {"FEATURE_NCG_TITLE", "No Cheat Guarantee"},
    {"FEATURE_NCG",
     "Every prize is genuine, and every shuffle, draw and jackpot is left to chance. We never tilt the odds for or "
     "against any player. That is our guarantee."},
    {"FEATURE_PRIVATE_ROOMS_TITLE", "Private Rooms"},
    {"FEATURE_PRIVATE_ROOMS",
     "Fancy a game among friends? Create a Private Room, give it a name and set its buy-ins and blinds.\n\nInvite the "
     "buddies you want to play with. Only invited players can join, and play starts as soon as two of you sit "
     "down.\n\nYou can have one active room at a time. It closes when the last player leaves, and then you are free to "
     "create another."},
    {"FEATURE_HIDE_TITLE", "Block"},
    {"FEATURE_HIDE",
     "Use Block at the table to hide the likes, chat or gifts of any player you choose. If you change your mind, you "
     "can undo it on the Blocked tab of your profile."},
    {"FEATURE_TABLE_KING_TITLE", "Table King"},
    {"FEATURE_TABLE_KING",
     "Win the most chips at a table in one day and you wear its crown. The Table King board shows the top 5 winners "
     "and resets every 24 hours, so there is always another chance."},
    {"FEATURE_LOVE_TITLE", "Likes"},
    {"FEATURE_LOVE",
     "Enjoyed the company, or admired a bluff? Tap the like button beside a player at the table to let them know. The "
     "best-liked players have a leaderboard of their own."},
    {"FEATURE_BULLION_TITLE", "Bullion"},
    {"FEATURE_BULLION",
     "Bullion is the game's second currency, for the prize games on the web. You can buy it on the "
     "Bullion tab of the Shop, and some chip packages include it as a bonus."},
    {"FEATURE_ELITE_TITLE", "VIP"},
    {"FEATURE_ELITE",
     "As a VIP you get a bigger daily bonus, exclusive table gifts, a place on the VIP leaderboard and a golden "
     "wreath around your picture. You can join from the Shop."},
    {"FEATURE_SIT_OUT_TITLE", "What is the SIT OUT button for?"},
    {"FEATURE_SIT_OUT",
     "Need a break? SIT OUT keeps your seat and your chips for up to 4 hands while play goes on without you. Come back "
     "before then to be dealt in again."},
    {"FEATURE_TOP_UP_TITLE", "Can I top up at the table?"},
    {"FEATURE_TOP_UP",
     "Yes. Tap the + icon beside your chip box to bring more chips to the table without giving up your seat."},
};

} // namespace

// The span points straight at the table, which lives as long as the program, so nothing is copied
// and a caller may keep it. Its length comes from the array, so a new entry needs no count to be
// updated. The entries come in the order in which they are written above.
std::span<const StringEntry> helpTexts() {
    return ENTRIES;
}

} // namespace fennimar
