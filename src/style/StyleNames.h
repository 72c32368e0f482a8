/*
 * Gives each look a constant, so that views and the registration of looks can share one string.
 * The constants are grouped by the class of control they are registered for, and a name belongs
 * with the class of its group. A view passes the constant to the control it makes, as in
 * make<List>(Theme::TROUBLESHOOT_LIST), or to a setter for one part of a control, as with
 * setCustomItemRendererStyleName. The groups are only comments: the constants share a single
 * scope, so none may be used twice. The compiler catches a misspelt constant, but not a misspelt
 * string.
 */
#pragma once

#include <string_view>

namespace fennimar {

/// The names by which views ask for a look, under the class that each is registered for. Written as `Theme::NAME`.
struct StyleNames {
    using Name = std::string_view;

    // Label
    static constexpr Name BLACK_MASSIVE_BOLD_LABEL = "BlackMassiveBoldLabel";
    // Many label names are put together from colour, size, weight and alignment, as in
    // GOLD_LARGE_BOLD_LEFT_LABEL. A part that does not apply is left out, as the weight is here.
    static constexpr Name GOLD_GIANT_LABEL = "GoldGiantLabel";
    static constexpr Name BLACK_HUGE_BOLD_LABEL = "BlackHugeBoldLabel";
    static constexpr Name GOLD_HUGE_BOLD_LABEL = "GoldHugeBoldLabel";
    // Gold and blue often come as a pair whose names are otherwise equal. Nothing here ties the
    // two together, so a look that should change in both colours has to be changed under both
    // names.
    static constexpr Name BLUE_HUGE_BOLD_LABEL = "BlueHugeBoldLabel";
    static constexpr Name GOLD_BIG_BOLD_LABEL = "GoldBigBoldLabel";
    // LARGER and LARGE are different sizes whose names are one letter apart. Both compile, so a
    // slip between them shows only on the screen.
    static constexpr Name GOLD_LARGER_BOLD_LABEL = "GoldLargerBoldLabel";
    static constexpr Name BLUE_LARGER_BOLD_LABEL = "BlueLargerBoldLabel";
    static constexpr Name GOLD_LARGE_BOLD_LABEL = "GoldLargeBoldLabel";
    static constexpr Name BLUE_LARGE_BOLD_LABEL = "BlueLargeBoldLabel";
    static constexpr Name GOLD_LARGE_BOLD_LEFT_LABEL = "GoldLargeBoldLeftLabel";
    static constexpr Name WHITE_TINY_LABEL = "WhiteTinyLabel";
    static constexpr Name WHITE_TINY_BOLD_LABEL = "WhiteTinyBoldLabel";
    static constexpr Name WHITE_MEDIUM_LABEL = "WhiteMediumLabel";
    // TIGHT stands after LABEL here but before it in WHITE_SMALL_TIGHT_LABEL. The string keeps the
    // order of its constant in both cases.
    static constexpr Name WHITE_MEDIUM_LABEL_TIGHT = "WhiteMediumLabelTight";
    static constexpr Name WHITE_MEDIUM_LEFT_LABEL = "WhiteMediumLeftLabel";
    static constexpr Name WHITE_MEDIUM_BOLD_LABEL = "WhiteMediumBoldLabel";
    static constexpr Name WHITE_MEDIUM_BOLD_LEFT_LABEL = "WhiteMediumBoldLeftLabel";
    static constexpr Name WHITE_MEDIUM_BOLD_RIGHT_LABEL = "WhiteMediumBoldRightLabel";
    static constexpr Name WHITE_LARGE_LABEL = "WhiteLargeLabel";
    static constexpr Name WHITE_LARGE_BOLD_LEFT_LABEL = "WhiteLargeBoldLeftLabel";
    static constexpr Name WHITE_LARGE_LABEL_TIGHT = "WhiteLargeLabelTight";
    static constexpr Name BLUE_LARGE_LABEL_TIGHT = "BlueLargeLabelTight";
    static constexpr Name WHITE_BIG_BOLD_LABEL = "WhiteBigBoldLabel";
    static constexpr Name GOLD_MEDIUM_LABEL = "GoldMediumLabel";
    static constexpr Name GOLD_MEDIUM_BOLD_LABEL = "GoldMediumBoldLabel";
    static constexpr Name BLUE_MEDIUM_BOLD_LABEL = "BlueMediumBoldLabel";
    static constexpr Name GOLD_SMALL_BOLD_TIGHT_LABEL = "GoldSmallBoldTightLabel";
    static constexpr Name BLUE_SMALL_BOLD_TIGHT_LABEL = "BlueSmallBoldTightLabel";
    static constexpr Name GOLD_SMALL_BOLD_LEFT_LABEL = "GoldSmallBoldLeftLabel";
    static constexpr Name BLUE_SMALL_BOLD_LEFT_LABEL = "BlueSmallBoldLeftLabel";
    static constexpr Name GOLD_TINY_BOLD_LABEL = "GoldTinyBoldLabel";
    static constexpr Name GOLD_TINY_BOLD_LEFT_LABEL = "GoldTinyBoldLeftLabel";
    static constexpr Name BLUE_TINY_BOLD_LEFT_LABEL = "BlueTinyBoldLeftLabel";
    static constexpr Name GOLD_TINY_BOLD_RIGHT_LABEL = "GoldTinyBoldRightLabel";
    static constexpr Name BLUE_TINY_BOLD_RIGHT_LABEL = "BlueTinyBoldRightLabel";
    static constexpr Name RED_SMALL_TIGHT_LABEL = "RedSmallTightLabel";
    static constexpr Name GOLD_BIG_TYPEWRITER_LABEL = "GoldBigTypewriterLabel";
    static constexpr Name GOLD_LARGE_TYPEWRITER_LABEL = "GoldLargeTypewriterLabel";
    // FN keeps both capitals in the string. Working the string out from the constant word by word
    // would give "FnLabel", which is another name.
    static constexpr Name GOLD_LARGE_TYPEWRITER_FN_LABEL = "GoldLargeTypewriterFNLabel";
    static constexpr Name GOLD_LARGE_TYPEWRITER_BOLD_FN_LABEL = "GoldLargeTypewriterBoldFNLabel";
    static constexpr Name WHITE_LARGE_TYPEWRITER_LABEL = "WhiteLargeTypewriterLabel";
    static constexpr Name WHITE_HUGE_TYPEWRITER_LABEL = "WhiteHugeTypewriterLabel";
    static constexpr Name WHITE_SMALL_TIGHT_LABEL = "WhiteSmallTightLabel";
    static constexpr Name WHITE_SMALL_BOLD_LABEL = "WhiteSmallBoldLabel";
    static constexpr Name WHITE_SMALL_BOLD_TIGHT_LABEL = "WhiteSmallBoldTightLabel";
    // REAL comes after WHITE here and before it in REAL_WHITE_SMALL_BOLD_LEFT_LABEL, so the two
    // are easily confused.
    static constexpr Name WHITE_REAL_SMALL_BOLD_TIGHT_LABEL = "WhiteRealSmallBoldTightLabel";
    static constexpr Name WHITE_SMALL_BOLD_LEFT_LABEL = "WhiteSmallBoldLeftLabel";
    // Used by the report form for the labels of its left column. WHITE_SMALL_BOLD_LEFT_LABEL is a
    // separate look, not a shorter way to write this one.
    static constexpr Name REAL_WHITE_SMALL_BOLD_LEFT_LABEL = "RealWhiteSmallBoldLeftLabel";
    static constexpr Name WHITE_SMALL_BOLD_RIGHT_LABEL = "WhiteSmallBoldRightLabel";
    // The report form uses this for its right column, beside the left-hand version, so a change to
    // one of the two shows against the other on the same page.
    static constexpr Name REAL_WHITE_SMALL_BOLD_RIGHT_LABEL = "RealWhiteSmallBoldRightLabel";
    static constexpr Name WHITE_TINY_LEFT_LABEL = "WhiteTinyLeftLabel";
    static constexpr Name WHITE_TINY_TIGHT_LABEL = "WhiteTinyTightLabel";
    static constexpr Name WHITE_TINY_TIGHT_LEFT_LABEL = "WhiteTinyTightLeftLabel";
    static constexpr Name WHITE_TINY_TIGHT_RIGHT_LABEL = "WhiteTinyTightRightLabel";
    static constexpr Name WHITE_MICRO_BOLD_LABEL = "WhiteMicroBoldLabel";
    // The string has "Typewrite" where the constant has TYPEWRITER. A search for the constant's
    // wording will not find it.
    static constexpr Name WHITE_MEDIUM_TYPEWRITER_LABEL = "WhiteMediumTypewriteLabel";
    static constexpr Name GOLD_SMALL_TYPEWRITER_LABEL = "GoldSmallTypewriterLabel";
    // The rank and the data are Label names, while LEADERBOARD_NAME_LABEL belongs to
    // FallbackLabel. The three cannot be swapped freely on one class of control.
    static constexpr Name LEADERBOARD_RANK_LABEL = "LeaderboardRankLabel";
    static constexpr Name LEADERBOARD_DATA_LABEL = "LeaderboardDataLabel";
    // The strings of the three table text names leave out the word Label: TABLE_TEXT_LEFT_LABEL is
    // "TableTextLeft".
    static constexpr Name TABLE_TEXT_LABEL = "TableText";
    static constexpr Name TABLE_TEXT_LEFT_LABEL = "TableTextLeft";
    static constexpr Name TABLE_TEXT_RIGHT_LABEL = "TableTextRight";
    static constexpr Name BLACK_MEDIUM_BOLD_LABEL = "BlackMediumBoldLabel";
    static constexpr Name SILVER_LARGE_LABEL = "SilverLargeLabel";
    static constexpr Name BRONZE_LARGE_LABEL = "BronzeLargeLabel";
    static constexpr Name ZADIR_IVOVU_TIMER_LABEL = "ZadirIvovuTimerLabel";
    static constexpr Name ZADIR_IVOVU_CLAIM_LABEL = "ZadirIvovuClaimLabel";
    static constexpr Name WHITE_SMALL_BOLD_SHADOW_LABEL = "WhiteSmallBoldShadowLabel";
    static constexpr Name WHITE_MEDIUM_LEFT_TYPEWRITER_LABEL = "WhiteMediumLeftTypewriteLabel";
    // There is no WHITE_TINY_BOLD_TIGHT_LABEL. This is the tight form that names no alignment, and
    // the forms for left and centre put TIGHT before the alignment.
    static constexpr Name WHITE_TINY_BOLD_LABEL_TIGHT = "WhiteTinyBoldLabelTight";
    static constexpr Name GOLD_TINY_BOLD_LABEL_TIGHT = "GoldTinyBoldLabelTight";
    static constexpr Name BLUE_TINY_BOLD_LABEL_TIGHT = "BlueTinyBoldLabelTight";
    static constexpr Name PINK_SMALL_TYPEWRITER_LABEL = "PinkSmallTypewriterLabel";
    // The vertical alignment is named before the horizontal one here.
    // GOLD_MEDIUM_TYPEWRITER_LEFT_TOP_LABEL has them the other way round.
    static constexpr Name WHITE_TINY_TIGHT_BOTTOM_RIGHT_LABEL = "WhiteTinyTightBottomRightLabel";
    static constexpr Name WHITE_MEDIUM_BOLD_LABEL_TIGHT = "BlackMassiveBoldLabelTight";
    static constexpr Name GOLD_BIG_BOLD_TIGHT_RIGHT_LABEL = "GoldBigBoldTightRightLabel";
    static constexpr Name BLUE_BIG_BOLD_TIGHT_RIGHT_LABEL = "BlueBigBoldTightRightLabel";
    static constexpr Name WHITE_SMALL_BOLD_TIGHT_LEFT_LABEL = "WhiteSmallBoldTightLeftLabel";
    static constexpr Name GOLD_SMALL_BOLD_TIGHT_LEFT_LABEL = "GoldSmallBoldTightLeftLabel";
    static constexpr Name BLUE_SMALL_BOLD_TIGHT_LEFT_LABEL = "BlueSmallBoldTightLeftLabel";
    // CENTER is spelt this way in both constant and string, although
    // CUSTOM_COLOUR_MEDIUM_BOLD_FLASHING_LABEL has the British spelling of colour.
    static constexpr Name BLUE_SMALL_BOLD_TIGHT_CENTER_LABEL = "BlueSmallBoldTightCenterLabel";
    static constexpr Name WHITE_TINY_BOLD_TIGHT_LEFT_LABEL = "WhiteTinyBoldTightLeftLabel";
    static constexpr Name WHITE_TINY_BOLD_TIGHT_CENTER_LABEL = "WhiteTinyBoldTightCenterLabel";
    // SPACED marks a look apart from GOLD_BIG_TYPEWRITER_LABEL. The two names are separate
    // entries, and neither is derived from the other here.
    static constexpr Name GOLD_BIG_TYPEWRITER_SPACED_LABEL = "GoldBigTypewriterSpacedLabel";
    static constexpr Name GOLD_LARGE_TYPEWRITER_SPACED_LABEL = "GoldLargeTypewriterSpacedLabel";
    // The string speaks of the raise bar and does not mention the thumb. It begins with
    // "TableActionRaiseBar", as does the string of the slider, which is listed under Slider.
    static constexpr Name RAISE_BAR_THUMB_VALUE_LABEL = "TableActionRaiseBarValueLabel";
    // Named for the place where it is used and not for its look, so its colour or size can change
    // without making the name untrue.
    static constexpr Name TABLE_USER_CHAT_BUBBLE_LABEL = "TableUserChatBubbleLabel";
    static constexpr Name BONUS_CARD_INFO = "BonusCardInfo";
    static constexpr Name WHITE_SMALL_LEFT_LABEL = "WhiteSmallLeftLabel";
    // The right and centred forms are Label names, but PROFILE_BOX_TEXT_LEFT is listed for
    // FallbackLabel. Changing the alignment to left therefore means changing the class of the
    // control too.
    static constexpr Name PROFILE_BOX_TEXT_RIGHT = "ProfileBoxTextRight";
    static constexpr Name PROFILE_BOX_TEXT_CENTER = "ProfileBoxTextCenter";
    // The counterpart for FallbackLabel is USER_DETAILS_BOX_FALLBACK_TEXT.
    static constexpr Name USER_DETAILS_BOX_TEXT = "UserDetailsBoxText";
    static constexpr Name GOLD_SMALL_BOLD_LABEL = "GoldSmallBoldLabel";
    static constexpr Name BLUE_SMALL_BOLD_LABEL = "BlueSmallBoldLabel";
    static constexpr Name GOLD_MEDIUM_TYPEWRITER_LEFT_TOP_LABEL = "GoldMediumTypewriterLeftTopLabel";
    static constexpr Name GOLD_MEDIUM_TYPEWRITER_SPACED_LABEL = "GoldMediumTypewriterSpacedLabel";
    // The colour comes last here, after the place of use, so the gold and the red form stand
    // together when names are sorted.
    static constexpr Name DAYS_IN_A_ROW_DAY_VALUE_GOLD = "DaysInARowDayValueGold";
    static constexpr Name DAYS_IN_A_ROW_DAY_VALUE_RED = "DaysInARowDayValueRed";
    static constexpr Name DAILY_BONUS_TODAYS_BONUS_LABEL = "DailyBonusTodaysBonusLabel";
    static constexpr Name DAILY_BONUS_CHIP_VALUE_LABEL = "DailyBonusChipValueLabel";
    static constexpr Name WHITE_BIG_TYPEWRITER_LABEL = "WhiteBigTypewriterLabel";
    static constexpr Name GOLD_LARGE_SPACED_LABEL = "GoldLargeSpacedLabel";
    static constexpr Name BLUE_LARGE_SPACED_LABEL = "BlueLargeSpacedLabel";
    static constexpr Name LUCKY_LOTTO_TEXT = "LuckyLottoText";
    static constexpr Name WHITE_LARGE_BOLD_TIGHT_LABEL = "WhiteLargeBoldTightLabel";
    static constexpr Name TABLE_DETAILS_SUBHEADER_LABEL = "TableDetailsSubheaderLabel";
    static constexpr Name PLAYER_PANEL_LINE_LABEL = "PlayerPanelLineLabel";
    static constexpr Name HAND_WINNER_POT_LABEL = "HandWinnerPotLabel";
    // Names no weight. BLUE_SMALL_BOLD_LABEL is an entry of its own.
    static constexpr Name BLUE_SMALL_LABEL = "BlueSmallLabel";

    // FallbackLabel
    static constexpr Name WHITE_MEDIUM_LEFT_FALLBACK_LABEL = "WhiteMediumLeftFallbackLabel";
    // Differs from WHITE_MEDIUM_BOLD_LEFT_LABEL only by FALLBACK. The word is needed, since two
    // members of one struct cannot share a name even when they serve different classes.
    static constexpr Name WHITE_MEDIUM_BOLD_LEFT_FALLBACK_LABEL = "WhiteMediumBoldLeftFallbackLabel";
    static constexpr Name LEADERBOARD_NAME_LABEL = "LeaderboardNameLabel";
    static constexpr Name WHITE_TINY_BOLD_TIGHT_FALLBACK_LABEL = "WhiteTinyBoldTightFallbackLabel";
    static constexpr Name WHITE_SMALL_LEFT_FALLBACK_LABEL = "WhiteSmallLeftFallbackLabel";
    // Nothing in this name tells that it is meant for a FallbackLabel, and only the group shows
    // it. The same holds for AT_THE_TABLE_USERNAME.
    static constexpr Name PROFILE_BOX_TEXT_LEFT = "ProfileBoxTextLeft";
    static constexpr Name USER_DETAILS_BOX_FALLBACK_TEXT = "UserDetailsBoxFallbackText";
    static constexpr Name AT_THE_TABLE_USERNAME = "AtTheTableUsername";
    static constexpr Name WHITE_BIG_TYPEWRITER_FALLBACK_LABEL = "WhiteBigTypewriterFallbackLabel";

    // Button
    static constexpr Name UNDERLINED_BUTTON = "UnderlinedButton";
    static constexpr Name PLAY_BUTTON = "PlayButton";
    // The version for a ToggleButton is DOWN_SHRINK_TOGGLE_BUTTON, in that class's own group.
    static constexpr Name DOWN_SHRINK_BUTTON = "DownShrinkButton";
    static constexpr Name GOLD_LABEL_BUTTON = "GoldLabelButton";
    // The thumb of a scroll bar is styled as a button in its own right, so its name is listed here
    // and not under ScrollBar.
    static constexpr Name SCROLL_BAR_SMALL_THUMB = "ScrollBarSmallThumb";
    static constexpr Name SWITCH_GAME_BUTTON = "SwitchGameButton";
    // The track of a slider is likewise listed as a button, apart from the names under Slider.
    static constexpr Name TABLE_CASHIER_SLIDER_TRACK = "TableCashierSliderTrack";
    static constexpr Name TABLE_SIT_BUTTON = "TableSitButton";
    static constexpr Name DEALER_TABLE_SELECT_BUTTON = "DealerTableSelectButton";
    static constexpr Name WAITING_LIST_BUTTON = "WaitingListButton";
    // TABLE_ACTIONS, in the plural, begins the names of these buttons, the radios and the layout
    // group. The raise bar's slider has the singular, TABLE_ACTION.
    static constexpr Name TABLE_ACTIONS_BUTTON = "TableActionsButton";
    static constexpr Name TABLE_ACTIONS_BUTTON_BLACK_TEXT = "TableActionsButtonWhiteText";
    static constexpr Name CROSS_BUTTON = "CrossButton";
    static constexpr Name RED_BUTTON = "RedButton";
    static constexpr Name RED_BUTTON_SMALL_LABEL = "RedButtonSmallLabel";
    static constexpr Name JOIN_BUTTON = "JoinButton";
    static constexpr Name TABLE_LIST_BUTTON = "TableListButton";
    static constexpr Name FLAG_BUTTON = "FlagButton";
    static constexpr Name SETTING_BUTTON = "SettingButton";
    static constexpr Name NOTIFICATION_CROSS_BUTTON = "NotificationCrossButton";
    static constexpr Name NOTIFICATION_ACTION_BUTTON = "NotificationActionButton";
    // Three classes share this beginning: the button here, BOTTOM_BAR_BUTTON_LIST for List and
    // BOTTOM_BAR_BUTTON_LIST_ITEM_RENDERER for ItemRenderer. Each styles its own control.
    static constexpr Name BOTTOM_BAR_BUTTON = "BottomBarButton";
    static constexpr Name LEADERBOARD_FLAG_BUTTON = "LeaderboardFlagButton";
    static constexpr Name BLUE_LABEL_BUTTON = "BlueLabelButton";
    static constexpr Name PROFILE_BIG_BUTTON = "ProfileBigButton";
    static constexpr Name INVISIBLE_BUTTON = "InvisibleButton";
    // The name joins that of a label look to that of a button look. The string is written out in
    // full, so renaming either of those two does not reach this one.
    static constexpr Name WHITE_TINY_BOLD_LEFT_LABEL_INVISIBLE_BUTTON = "WhiteTinyBoldLeftLabelInvisibleButton";
    // The report form sets this on its topic picker. It is a Button name because it styles the
    // button within the picker and not the picker itself.
    static constexpr Name BLACK_TINY_BOLD_LEFT_TEXT_INPUT_PICKER_LIST_BUTTON =
        "BlackTinyBoldLeftTextInputPickerListButton";
    static constexpr Name BONUS_CARD_OBJECT_BUTTON = "BonusCardObjectButton";
    static constexpr Name SHARE_BUTTON = "ShareButton";

    // FallbackButton
    static constexpr Name MUTE_USER_WHITE_LABEL_BUTTON = "MuteUserWhiteLabelButton";
    // The white and gold forms are for a FallbackButton. MUTE_USER_TOGGLE_BUTTON, for a
    // ToggleButton, does not replace them.
    static constexpr Name MUTE_USER_GOLD_LABEL_BUTTON = "MuteUserGoldLabelButton";
    static constexpr Name GIFT_SHOP_BUTTON_PANEL_BUTTON = "GiftShopButtonPanelButton";
    // This whole string is also the end of "GiftShopButtonPanelButton", so a text search for it
    // finds both.
    static constexpr Name BUTTON_PANEL_BUTTON = "ButtonPanelButton";
    static constexpr Name TABLE_HEADER_BUTTON = "TableHeaderButton";
    static constexpr Name REFRESH_BUTTON = "RefreshButton";

    // TextInput
    static constexpr Name CHAT_TEXT_INPUT = "ChatTextInput";
    static constexpr Name BUTTON_HEIGHT_TEXT_INPUT = "ButtonHeightTextInput";
    static constexpr Name BLACK_LARGE_BOLD_TEXT_INPUT = "BlackLargeBoldTextInput";
    static constexpr Name NUMBER_TEXT_INPUT = "NumberTextInput";
    // The report form makes its game id, offender and email inputs with this. Its topic picker is
    // given two names with the same beginning, one for its button and one for its items.
    static constexpr Name BLACK_TINY_BOLD_LEFT_TEXT_INPUT = "BlackTinyBoldLeftTextInput";

    // List
    static constexpr Name VERTICAL_LIST = "VerticalList";
    // The friends, trophy and gift lists have names that end in the same words. They are full
    // names of their own, and nothing here makes them follow a change to this look.
    static constexpr Name VERTICAL_TILED_LIST = "VerticalTiledList";
    static constexpr Name GREY_LIST = "GreyList";
    static constexpr Name BOTTOM_BAR_BUTTON_LIST = "BottomBarButtonList";
    static constexpr Name DEALERS_TABLES_LIST = "DealersTablesList";
    static constexpr Name TABLE_KING_LIST = "TableKingList";
    static constexpr Name CHAT_LIST = "ChatList";
    static constexpr Name QUICK_REPLY_LIST = "QuickReplyList";
    static constexpr Name FRIENDS_VERTICAL_TILED_LIST = "FriendsVerticalTiledList";
    static constexpr Name MUTE_USERS_LIST = "MuteUsersList";
    static constexpr Name IMAGE_SELECT_LIST = "ImageSelectList";
    static constexpr Name LEADERBOARD_LIST = "LeaderboardList";
    // Covers the list alone. The Troubleshoot page sets the look of its rows with a second name,
    // TROUBLESHOOT_LIST_DEFAULT_LIST_ITEM_RENDERER.
    static constexpr Name TROUBLESHOOT_LIST = "TroubleshootList";
    static constexpr Name MESSAGE_LIST = "MessageList";
    static constexpr Name TROPHY_VERTICAL_TILED_LIST = "TrophyVerticalTiledList";
    static constexpr Name GIFT_VERTICAL_TILED_LIST = "GiftVerticalTiledList";
    static constexpr Name SHOP_LIST = "ShopList";

    // ItemRenderer
    static constexpr Name PICKER_LIST_DEFAULT_LIST_ITEM_RENDERER = "PickerListDefaultListItemRenderer";
    static constexpr Name BOTTOM_BAR_BUTTON_LIST_ITEM_RENDERER = "BottomBarButtonListItemRenderer";
    // The string leaves out Table, while that of the button, "DealerTableSelectButton", keeps it.
    static constexpr Name DEALER_TABLE_SELECT_LIST_ITEM_RENDERER = "DealerSelectListItemRenderer";
    static constexpr Name TABLE_KING_LIST_ITEM_RENDERER = "TableKingListItemRenderer";
    // The string is shorter than the constant, with no "ListDefault" in it.
    // SHOP_PACKAGE_LIST_DEFAULT_LIST_ITEM_RENDERER and
    // TROUBLESHOOT_LIST_DEFAULT_LIST_ITEM_RENDERER are shortened in the same way, so look a string
    // up here and do not work it out.
    static constexpr Name MUTE_USER_LIST_DEFAULT_LIST_ITEM_RENDERER = "MuteUserListItemRenderer";
    static constexpr Name CHAT_LIST_DEFAULT_LIST_ITEM_RENDERER = "ChatListDefaultListItemRenderer";
    static constexpr Name QUICK_REPLY_DEFAULT_LIST_ITEM_RENDERER = "QuickReplyDefaultListItemRenderer";
    static constexpr Name GIFT_LIST_DEFAULT_LIST_ITEM_RENDERER = "GiftListDefaultListItemRenderer";
    static constexpr Name LOBBY_MENU_DEFAULT_LIST_ITEM_RENDERER = "LobbyMenuDefaultListItemRenderer";
    static constexpr Name TAB_BAR_SPINNER_LIST_ITEM_RENDERER = "TabBarSpinnerListItemRenderer";
    static constexpr Name LEADERBOARD_DEFAULT_LIST_ITEM_RENDERER = "LeaderboardDefaultListItemRenderer";
    static constexpr Name SHOP_PACKAGE_LIST_DEFAULT_LIST_ITEM_RENDERER = "ShopPackageListItemRenderer";
    // Styles the items of the report form's topic picker, and is set together with the Button name
    // of the same beginning. Changing only one of them leaves the picker's button and its items in
    // different styles.
    static constexpr Name BLACK_TINY_BOLD_LEFT_TEXT_INPUT_PICKER_LIST_DEFAULT_LIST_ITEM_RENDERER =
        "BlackTinyBoldLeftTextInputPickerListDefaultListItemRenderer";
    static constexpr Name TROUBLESHOOT_LIST_DEFAULT_LIST_ITEM_RENDERER = "TroubleshootListItemRenderer";
    static constexpr Name FEATURES_LIST_DEFAULT_LIST_ITEM_RENDERER = "FeaturesListDefaultListItemRenderer";
    static constexpr Name FLAG_LIST_DEFAULT_LIST_ITEM_RENDERER = "FlagListDefaultListItemRenderer";
    // AVATAR_SELECT_ITEM_RENDERER_ICON_IMAGE_LOADER begins with this whole name, but is for an
    // ImageLoader.
    static constexpr Name AVATAR_SELECT_ITEM_RENDERER = "AvatarSelectItemRenderer";

    // ImageLoader
    static constexpr Name IMAGE_LOADER_LARGE = "ImageLoaderLarge";
    static constexpr Name IMAGE_LOADER_BORDER = "ImageLoaderBorder";
    static constexpr Name GIFT_LIST_IMAGE_LOADER = "GiftListImageLoader";
    static constexpr Name LOCKED_TROPHY_IMAGE_LOADER = "LockedTrophyImageLoader";
    static constexpr Name UNLOCKED_TROPHY_IMAGE_LOADER = "UnlockedTrophyImageLoader";
    static constexpr Name SHOP_PACKAGE_ICON_LOADER = "ShopPackageIconLoader";
    static constexpr Name AVATAR_IMAGE_LOADER = "AvatarImageLoader";
    static constexpr Name AVATAR_SELECT_ITEM_RENDERER_ICON_IMAGE_LOADER = "AvatarSelectItemRendererIconImageLoader";

    // ScrollBar
    static constexpr Name TEXT_AREA_SCROLL_BAR = "TextAreaScrollBar";
    static constexpr Name DARK_SCROLL_BAR = "DarkScrollBar";

    // ToggleButton
    static constexpr Name DOWN_SHRINK_TOGGLE_BUTTON = "DownShrinkToggleButton";
    // The friend and like toggles leave Button out of their names, although they are listed for
    // ToggleButton like the rest of the group.
    static constexpr Name TABLE_USER_FRIEND_TOGGLE = "TableUserFriendToggle";
    static constexpr Name TABLE_USER_LIKE_TOGGLE = "TableUserLikeToggle";
    static constexpr Name MUTE_USER_TOGGLE_BUTTON = "MuteUserToggleButton";
    // In the plural, yet listed for ToggleButton: the look goes on a single tab and not on the bar
    // that holds the tabs.
    static constexpr Name LEADERBOARD_TABS = "LeaderboardTabs";
    static constexpr Name LEADERBOARD_FILTERS = "LeaderboardFilters";
    static constexpr Name THUMBS_UP_DOWN_TOGGLE_BUTTON = "ThumbsUpDownToggleButton";

    // DataGrid
    static constexpr Name DARK_DATA_GRID = "DarkDataGrid";
    // The header's look has a name of its own, WHITE_BORDER_DATA_GRID_HEADER, which is listed for
    // ButtonPanel.
    static constexpr Name WHITE_BORDER_DATA_GRID = "WhiteBorderDataGrid";

    // ButtonPanel
    static constexpr Name WHITE_BORDER_DATA_GRID_HEADER = "WhiteBorderDataGridHeader";

    // ProgressBar
    static constexpr Name LEVEL_PROGRESS_BAR = "LevelProgressBar";

    // Avatar
    static constexpr Name AVATAR_ROUND_BORDER = "AvatarRoundBorder";
    static constexpr Name AVATAR_WHITE_BORDER = "AvatarWhiteBorder";
    static constexpr Name AVATAR_WITH_BACKGROUND = "AvatarWithBackground";
    static constexpr Name TABLE_LIST_AVATAR = "TableListAvatar";

    // FallbackDefaultListItemRenderer
    static constexpr Name FRIENDS_ONLINE_LIST_DEFAULT_LIST_ITEM_RENDERER = "FriendsOnlineListDefaultListItemRenderer";
    static constexpr Name INVITE_LIST_DEFAULT_LIST_ITEM_RENDERER = "InviteListDefaultListItemRenderer";
    // LIST stands twice in a row in the constant but once in the string,
    // "FriendsListDefaultListItemRenderer". TROPHY_LIST_LIST_DEFAULT_LIST_ITEM_RENDERER follows
    // the same pattern.
    static constexpr Name FRIENDS_LIST_LIST_DEFAULT_LIST_ITEM_RENDERER = "FriendsListDefaultListItemRenderer";
    // The string has no Default in it, unlike those of the other three names in this group.
    static constexpr Name BLOCKED_LIST_DEFAULT_LIST_ITEM_RENDERER = "BlockedListItemRenderer";

    // ListItemRendererWithExtra
    static constexpr Name PRIVATE_ROOM_LIST_DEFAULT_LIST_ITEM_RENDERER = "PrivateRoomListDefaultListItemRenderer";
    static constexpr Name HOLD_EM_TABLE_LIST_DEFAULT_LIST_ITEM_RENDERER = "HoldEmTableListDefaultListItemRenderer";
    // Listed for ListItemRendererWithExtra, as are the rows of the private room, hold 'em and
    // message lists. A look from the ItemRenderer group is registered for a different class.
    static constexpr Name TOURNAMENT_TABLE_LIST_DEFAULT_LIST_ITEM_RENDERER =
        "TournamentTableListDefaultListItemRenderer";
    static constexpr Name MESSAGE_LIST_DEFAULT_LIST_ITEM_RENDERER = "MessageListDefaultListItemRenderer";

    // ListItemRendererWithLayerOrder
    static constexpr Name TROPHY_LIST_LIST_DEFAULT_LIST_ITEM_RENDERER = "TrophyListDefaultListItemRenderer";

    // SpinnerList
    static constexpr Name LOBBY_MENU_SPINNER_LIST = "LobbyMenuSpinnerList";
    // The items of this list are styled under ItemRenderer, by TAB_BAR_SPINNER_LIST_ITEM_RENDERER,
    // so the list and its items take names from two groups.
    static constexpr Name TAB_BAR_SPINNER_LIST = "TabBarSpinnerList";

    // LayoutGroup
    static constexpr Name TABLE_ACTIONS_BUTTON_LAYOUT_GROUP = "TableActionsButtonLayoutGroup";
    static constexpr Name GAME_ROOM_OPTIONS_LAYOUT_GROUP = "GameRoomOptionsLayoutGroup";
    // Styles the group that holds the buttons. NOTIFICATION_ACTION_BUTTON and
    // NOTIFICATION_CROSS_BUTTON, listed for Button, are for the buttons themselves.
    static constexpr Name NOTIFICATION_BUTTON_LAYOUT_GROUP = "NotificationButtonLayoutGroup";
    static constexpr Name DAYS_IN_A_ROW_LAYOUT_GROUP = "DaysInARowLayoutGroup";

    // Slider
    static constexpr Name TABLE_ACTION_RAISE_BAR_SLIDER = "TableActionRaiseBarSlider";

    // Radio
    static constexpr Name TABLE_ACTIONS_RADIO = "TableActionsRadio";
    // For a Radio only. TABLE_ACTIONS_BUTTON_BLACK_TEXT is the name that goes with a Button.
    static constexpr Name TABLE_ACTIONS_RADIO_BLACK_TEXT = "TableActionsRadioBlackText";

    // FlashingLabel
    static constexpr Name CUSTOM_COLOUR_MEDIUM_BOLD_FLASHING_LABEL = "CustomColourMediumBoldFlashingLabel";
};

} // namespace fennimar
