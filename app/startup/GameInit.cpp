/*
 * Runs the start-up work of the process and then turns engine events into app messages.
 * OnCreateFirst prepares the local models, windows and assets, and OnStart brings up the platform
 * services. After that, key presses, pausing, quitting and logged errors are passed on to the
 * parts that handle them.
 */
#include "app/startup/GameInit.h"

#include "app/host/DesktopHost.h"
#include "app/startup/ThirdInit.h"
#include "app/windows/WinTool.h"
#include "engine/input/Input.h"
#include "engine/system/Prefs.h"
#include "engine/window/DesktopWindow.h"
#include "framework/config/DiffConfig.h"
#include "framework/config/PrefsDef.h"
#include "framework/loading/AssetManager.h"
#include "framework/loading/GamePath.h"
#include "framework/messaging/Message.h"
#include "framework/scene/GlobalAssets.h"
#include "framework/scene/MainThreadDispatcher.h"
#include "framework/sound/GameAssets.h"
#include "framework/time/TimeTool.h"
#include "framework/windows/WindowManager.h"
#include "platform/services/ThirdSDK.h"
#include "platform/store_ads/AdLabor.h"
#include "platform/store_ads/AdSceneName.h"
#include "progression/model/CharModel.h"
#include "progression/model/DailyDataModel.h"
#include "progression/model/NotificationCenter.h"
#include "progression/model/brain/NpcModel.h"
#include "progression/view/theme/Themes.h"

namespace mirvel {

void GameInit::LoadGlobalAssets() {
    if (GlobalAssets::inst)
        return;
    // If the template cannot be loaded, the pointer stays null and a later call tries again.
    if (const auto assets = AssetManager::Load<Template>(GlobalAssets::TEMPLATE))
        GlobalAssets::inst = assets->prototype().Get<GlobalAssets>();
}

void GameInit::OnCreateFirst() {
    // Added first, so that errors logged during the steps below are passed on as well.
    Log::onLine().Add(&GameInit::OnLogCallback);
    DesktopWindow::KeepScreenAwake(true);
    GamePath::Init(false);
    WinTool::RegisteWindows();
    GameAssets::inst().Init();
    DailyDataModel::inst().Init();
    // Settles isFirstAwake before InitBetaUser runs on the same model.
    RecordFirstAwake();
    CharModel::inst().InitBetaUser();
    Themes::Install();
    DiffConfig::Init();
    NpcModel::inst().Init();
    LoadGlobalAssets();
}

void GameInit::OnStart() {
    // Adds the listeners for the ready event that StartServices sends next, so the two calls must
    // keep this order.
    ThirdInit::inst().Init(object());
    DesktopHost::StartServices(&MainThreadDispatcher::Enqueue);
}

void GameInit::OnUpdate() {
    if (Input::KeyPressed(Key::KeypadMinus))
        WindowManager::Open(WindowId::GM_CONSOLE);
    // Sent as a message, so this class need not know which screen is open.
    if (Input::KeyPressed(Key::Escape))
        Message::Send(MsgType::BACK_MENU_CLICK);
}

void GameInit::OnPause(bool paused) {
    Message::Send(MsgType::APPLICATION_PAUSE, paused);
    // Pausing ends here; the lines below are for coming back, when the services are woken and an
    // ad may be shown if the configuration allows it.
    if (paused)
        return NotificationCenter::inst().CheckNotification();
    ThirdInit::inst().OnActive();
    if (DiffConfig::showAwakeInsert())
        AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_AWAKE, true);
}

void GameInit::OnQuit() {
    NotificationCenter::inst().CheckNotification();
}

void GameInit::OnLogCallback(const LogLine& line) {
    // Lines below Error are not passed on.
    if (line.level >= LogLevel::Error)
        ThirdSDK::inst().RecordException("", line.message, line.stackTrace);
}

void GameInit::RecordFirstAwake() {
    // The key's presence is what counts, not its value. The flag is set only in the run that
    // writes the key.
    if (Prefs::HasKey(PrefsDef::FIRST_AWAKE_TIME))
        return;
    CharModel::inst().isFirstAwake = true;
    Prefs::SetString(PrefsDef::FIRST_AWAKE_TIME, std::to_string(TimeTool::GetUtcSecond()));
}

} // namespace mirvel
