/*
 * Gives each saved value a constant for its key, so that code which writes a value and code which
 * reads it use the same text. The constants may be renamed freely, but a changed text no longer
 * finds what was saved under the old one. No two keys may share a text, or their values would
 * overwrite each other. Keys with placeholders stand for a whole family and must be filled in
 * before use.
 */
#pragma once

namespace mirvel {

// The keys of the saved state in Prefs. Their spelling is the save format; placeholders are filled with Format.
struct PrefsDef {
    // The player
    static constexpr const char* UUID = "uuid";
    static constexpr const char* GOLD = "gold";
    static constexpr const char* TIPS_CNT = "tipsCnt"; // Converted to coins once, then deleted.
    // A separate key from TIPS_CNT, so deleting that one leaves this count alone.
    static constexpr const char* FREE_TIPS_USED_CNT = "freeTipsUsedCnt";
    static constexpr const char* LAST_REWARD_TIME = "lastRewardTime";
    static constexpr const char* REWARD_DAY_COUNT = "rewardDayCount";
    static constexpr const char* ONLINE_REWARD_TIME = "onlineRewardTime";
    static constexpr const char* LB_LOGIN_RWD = "lbLoginRwd";
    static constexpr const char* LAST_SPEC_GOODS_BUY_TIME = "lastSpecGoodsBuyTime";
    static constexpr const char* LAST_SPEC_GOODS_TRIGGER_TIME = "lastSpecGoodsTriggerTime";
    // The constant says ID and the text says Type; the text is what counts in a save.
    static constexpr const char* LAST_SPEC_GOODS_TRIGGER_ID = "lastSpecGoodsTriggerType";
    static constexpr const char* GAME_THEME = "GameTheme";
    // The 2 at the end belongs to the key.
    static constexpr const char* BETA_SETTLE_COIN = "BETA_SETTLE_COIN2";

    // Daily counters, missions and prize wheels
    static constexpr const char* DAILY_DATA = "dailyData";
    static constexpr const char* CONSECUTIVE_DAY = "consecutiveDay";
    // Mission 3 is saved under "MissionInfo3", so each mission has an entry of its own.
    static constexpr const char* MISSION_INFO = "MissionInfo{0}"; // mission id
    static constexpr const char* ANY_MISSION_REWARD = "AnyMissionReward";
    static constexpr const char* IS_FIRST_ROULETTE_REWARD = "IsFirstRouletteReward";

    // Shop and gifts
    static constexpr const char* HAS_IAP = "hasIap";
    // Not the same entry as the reserved IS_NO_AD, whose text is "isNoAd".
    static constexpr const char* HAS_BUY_NO_AD = "hasBuyNoAd";
    static constexpr const char* IS_SCORED = "isScored";
    static constexpr const char* FIRST_OPEN_SHOP = "FirstOpenShop";
    // Constant and text differ widely here, so search for both when tracing this value. The text
    // has to stay letter for letter as it is.
    static constexpr const char* NEW_GIFT_PACKAGE_SHOW_STATE = "BeginnerFiftPackage";
    static constexpr const char* NEW_GIFT_AUTO_OPEN_TIME = "NEW_GIFT_AUTO_OPEN_TIME";

    // Reminders
    static constexpr const char* NOTI_DAILY_FREE_TIPS_CNT = "NotiDailyFreeTipsCnt";
    static constexpr const char* LAST_GET_FREE_TIPS_UTC = "LastGetFreeTipsUtc";
    static constexpr const char* OPEN_LOCAL_NOTIFICATION = "OpenLocalNotification";
    static constexpr const char* LAST_NOTI_NEW_GAME_UTC = "LastNotiNewGameUtc";

    // Progress
    static constexpr const char* PASS_STAGE = "Pass{0}_{1}"; // game, mode
    // One entry for each game: game 4 gives "g4". LAST_PLAY_MODE below is a single entry for the
    // whole app.
    static constexpr const char* LAST_MODE = "g{0}";         // game
    // Stored apart from LAST_PLAY_GAME; writing one does not change the other.
    static constexpr const char* LAST_GAME = "gameName";
    static constexpr const char* LAST_PLAY_STAGE = "LAST_PLAY_STAGE";
    static constexpr const char* LAST_PLAY_GAME = "LAST_PLAY_GAME";
    static constexpr const char* LAST_PLAY_MODE = "LAST_PLAY_MODE";
    static constexpr const char* LAST_PLAY_COMPLETE = "lastPlayComplete";
    static constexpr const char* GAME_UNLOCK = "GameUnlock{0}";      // game
    // Takes the game first and then the mode, so game 2 in mode 1 gives "unlock2_1". The different
    // beginning keeps it clear of GAME_UNLOCK, which gives "GameUnlock2" for the whole game.
    static constexpr const char* GAME_MODE_UNLOCK = "unlock{0}_{1}"; // game, mode
    static constexpr const char* AD_IMPORT_LINK = "AdImportLink";

    // Stage records; every other game uses its GameName
    static constexpr const char* ONE_LINE = "oneLine";
    static constexpr const char* COLOR_FILL = "colorFill";
    static constexpr const char* PLUMBER = "Plumber";
    static constexpr const char* MAZE_DASH = "MazeDash";
    static constexpr const char* TANGRAM = "Tangram";
    static constexpr const char* SUDOKU = "sudoku";
    static constexpr const char* ESCAPE = "Escape";

    // Lobby
    static constexpr const char* IS_PASS_STAGE_INIT = "IsPassStageInit";
    // The text writes the version with d between the numbers and does not follow the constant's
    // name.
    static constexpr const char* REPAIRED_RECORD_BUG_1_6_1_7781 = "RepairedLevelBug1d6d1d7781";
    static constexpr const char* OLD_PLAYER_GAME_FREE_UNLOCK = "OldPlayerGameFreeUnlock";
    static constexpr const char* IGNORE_INSET_AD_FIRST_ENTER = "IgnoreInsetAdFirstEnter";
    static constexpr const char* NEED_SHOW_GAME_OPEN = "NeedShowGameOpen";
    static constexpr const char* SHOW_BRAIN_TIP = "ShowBrainTip";
    // Its text begins like that of GAME_THEME, but it is a key of its own.
    static constexpr const char* GAME_THEME_OPEN_GAME_MODE = "GameThemeOpenGameMode";
    static constexpr const char* FINISH_VIDEO_TYPE = "FinishVideoType";

    // Start-up and ads
    static constexpr const char* FIRST_AWAKE_TIME = "FirstAwakeTime";
    static constexpr const char* USER_COUNTRY_CODE = "userCountryCode";
    // The placeholder stands in the middle: placement 5 gives "AD_5_ONLY".
    static constexpr const char* AD_KEY_SYMBLE = "AD_{0}_ONLY"; // placement

    // Games
    static constexpr const char* SUDOKU_PALY_RECORD = "sudoku_play_record_{0}_{1}"; // mode, stage
    static constexpr const char* SUDOKU_HAS_RUN_GUIDE = "sudoku_has_run_guide";
    static constexpr const char* SHOW_MAZE_DASH_FAIL_GUIDE = "ShowMazeDashFailGuide";
    static constexpr const char* SHOW_ONE_LINE_FAIL_GUIDE = "ShowOneLineFailGuide";
    static constexpr const char* SHOW_WEAVE_LINE_ERROR_GUIDE = "ShowWeaveLineErrorGuide";
    static constexpr const char* SHOW_ONE_LINE_CURVE_ERROR_GUIDE = "ShowOneLineCurveErrorGuide";

    // Field names of the remote save only
    static constexpr const char* LAST_AD_TO_TIPS_TIME = "lastAdToTipsTime";
    static constexpr const char* AD_TO_TIPS_CNT = "adToTipsCnt";

    // Reserved: nothing reads or writes these.
    static constexpr int AB_TEST_VERSION = 4;
    static constexpr const char* MUTE = "mute";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* EXP = "exp";
    // Filled with one value, as in "BETA_USER_VERSION4" for 4.
    static constexpr const char* BETA_USER = "BETA_USER_VERSION{0}";
    static constexpr const char* BETA_USER_PLUMBER = "BETA_USER_PLUMBER";
    static constexpr const char* BETA_VIDEO_POLICY = "BETA_VIDEO_POLICY";
    static constexpr const char* BETA_ROULETTE = "BetaRoulette";
    static constexpr const char* BETA_FINISH_ROULETTE = "BetaFinishRoulette";
    static constexpr const char* IS_NO_AD = "isNoAd";
    static constexpr const char* IS_ACHIEVEMENT_RECEIVED = "achievementReceived{0}";
    static constexpr const char* ACHIEVEMENT_PROGRESS = "achievementProgress{0}";
    static constexpr const char* ACHIEVEMENT_POINT = "achievementPoint";
    // Takes two values; 2 and 1 give "MazeDashIsFirstEnter2_1".
    static constexpr const char* MAZE_DASH_IS_FIRST_ENTER = "MazeDashIsFirstEnter{0}_{1}";
    static constexpr const char* SHOW_LOGIN_TIP = "ShowLoginTip";
    static constexpr const char* SHOW_IGNIS_FAIL_GUIDE = "ShowIgnisFailGuide";
};

} // namespace mirvel
