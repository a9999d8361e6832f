/*
 * Gathers the constants of the platform services in one place: some are written out here, while
 * each DeploymentSetting holds only a name.
 */
#pragma once

#include "platform/Deployment.h"

namespace mirvel {

// The settings of the platform services.
struct ThirdConfig {
    static constexpr const char* ROOT_NAME = "puzzle";
    // AppTool::OpenScorePage spells out the same id, so the two must change together.
    static constexpr const char* GOOGLE_PLAY_APP_ID = "com.zorvane.app.mirvel2";
    static constexpr const char* INVITE_TITLE = "funny game for play!";
    static constexpr const char* UMENG_CHANNEL_ID = "appstore";
    static constexpr const char* KOCHAVA_KEY = "";
    static constexpr const char* FB_DEEP_LINK_SCHEME = "://";

    // The quoted names need not resemble the constants: UMENG_APP_KEY goes by "analyticsAppKey".
    // Renaming a constant must leave its text alone.
    static constexpr DeploymentSetting DATABASE_URL{"databaseUrl"};
    static constexpr DeploymentSetting WEB_CLIENT_ID{"webClientId"};
    static constexpr DeploymentSetting IOS_APP_ID{"iosAppId"};
    static constexpr DeploymentSetting SHARE_URL{"shareUrl"};
    static constexpr DeploymentSetting UMENG_APP_KEY{"analyticsAppKey"};
    static constexpr DeploymentSetting BUGLY_APP_ID{"crashReportAppId"};
    static constexpr DeploymentSetting APPS_FLYER_KEY{"attributionKey"};
    static constexpr DeploymentSetting PLAYER_FEEDBACK_EMAIL_ADDRESS{"supportAddress"};
};

} // namespace mirvel
