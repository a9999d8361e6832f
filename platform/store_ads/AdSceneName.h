/*
 * Holds the placement names as shared constants, so that those who call AdLabor and those who
 * listen to its signals use the same spelling. AdLabor accepts any text, so a mistyped literal
 * would go through unnoticed.
 */
#pragma once

#include <string_view>

namespace mirvel {

// The placements that AdLabor is asked for.
struct AdSceneName {
    // These are views of string literals, which last for the whole run, so a listener may keep one
    // without copying the text.
    static constexpr std::string_view SCN_BANNER = "scn_banner";
    // AdLabor::ShowResetInsert asks for this one itself.
    static constexpr std::string_view SCN_INSERT_SETTLE = "scn_insert_settle";
    static constexpr std::string_view SCN_INSERT_GAME_START = "scn_insert_game_start";
    static constexpr std::string_view SCN_INSERT_GAME_EXIT = "scn_insert_game_exit";
    static constexpr std::string_view SCN_INSERT_QUEST = "scn_insert_quest";
    static constexpr std::string_view SCN_INSERT_AWAKE = "scn_insert_awake";
    static constexpr std::string_view SCN_NATIVE_SETTLE = "scn_native_settle";
    static constexpr std::string_view SCN_VIDEO_SETTLE = "scn_video_settle";
    static constexpr std::string_view SCN_VIDEO_COMMON = "scn_video_common";
    static constexpr std::string_view SCN_VIDEO_SHOP_CLOSE = "scn_video_shop_close";
    static constexpr std::string_view SCN_VIDEO_LOGIN = "scn_video_login";
    static constexpr std::string_view SCN_VIDEO_UNLOCK = "scn_video_unlock";
    static constexpr std::string_view SCN_VIDEO_TIMEGIFT = "scn_video_timegift";
};

} // namespace mirvel
