#pragma once

namespace mirvel {

// The notices of the app-wide bus. They carry nothing unless a payload is named.
enum class MsgType {
    MENU_OPEN,
    MENU_CLOSE,
    APPLICATION_PAUSE,       // bool, true on pause
    ANIMATION_PLAY_COMPLETE, // string, the effect name
    BACK_MENU_CLICK,
    BACK_HOME_PAGE,
    GAME_START,
    SHOW_GM_LOG, // string "Sudoku ResetCount:{0}" with the reset count
    FREE_USE_TIP,
    LOBBY_SHOW,
    THIRD_INITILIZED,
    THIRD_DEPENDENCES_OVER,
    THIRD_AD_IMPORT_LINK_UPDATE,
    PRELOAD_FINISH,
    ENTER_GAME,
    NEW_GIFT_WIN_AUTO_OPEN,
    OL_POINT_MAX_TIP_UPDATE,
    OL_HIT_EFFECT_COMPLETE,
    REQUEST_REFRESH_MAP,
    FIND_ONE_ANSWER_PATH,
    PIPE_UI_ROTATE_OVER,
    FIND_ONE_ACCESS_PATH,
    ROTATE_ONE_CIRCLE,
    RESET_SUPERSHARE,
    SET_SPLITE_TEXT,
    SHOW_LEFT_EFFECT,
    SHOW_RIGHT_EFFECT,
    SUDOKU_TIP_CLOSE, // int, the hint's elicit index or -1
    SUDOKU_GUIDE_CLOSE,
    SUDOKU_CONTINUE,
    LB_CHANGE_STATE,   // LobbyState, the new state
    LB_SCENE_PROGRESS, // number, the progress
    LB_SCENE_COMPLETE,
    LB_PLAY_GAME_FADE_IN,
    LB_PLAY_GAME_FADE_OUT,
    LB_PLAY_STAGE_FADE_OUT,
    LB_STOP_GAME_FADE,
    LB_GAME_INFO_UPDATE,
    IAP_UPDATE,
    NO_AD_UPDATE,
    ON_SPEC_GOODS_TRIGGER,
    IS_SCORED,        // bool, true for agree
    PROCESS_PURCHASE, // the purchase event object
    FB_RMT_CFG_UPDATE,
    STAGE_PASS,
    GAME_LOGIN,
    USE_TIP,
    STORE_APPRAISE,
    WATCH_AD,
    SHARE,
    INVITE,
    GET_ACHIEVEMENT_POINT,
    GET_COIN,
    MODE_CLEAR,
    AD_VIDEO_STATE_CHANGE, // bool, true when a video is available
    REWARD_ROULETTE_COUNT,
    NOTIFICATION_SWITCH, // bool, the new state
    MISSION_CHECK_COUNT_UPDATE,
    MISSION_STAGE_UPDATE,
    SHOW_GAME_THEME_EFFECT,
    HIDE_GAME_THEME_EFFECT,
    IGNIS_BURN,
    IGNIS_AUTO_RESET,
};

} // namespace mirvel
