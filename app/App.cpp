/*
 * Puts the program together before its first frame. Register fills the hooks and listeners through
 * which lower layers reach higher ones, then enters scenes, templates and games in their tables.
 * Start picks one scene from the build order which those registrations produced, so it has to run
 * after Register. A scene opened directly, without passing through the gate, gets the persistent
 * services and the language texts from Start itself.
 */
#include "app/App.h"

#include <algorithm>

#include "app/GameTable.h"
#include "app/host/DesktopHost.h"
#include "app/startup/PreloadScene.h"
#include "devtools/DebugScene.h"
#include "engine/scene/Scenes.h"
#include "framework/config/PlatformHooks.h"
#include "framework/loading/SceneDef.h"
#include "framework/scene/GlobalAssets.h"
#include "framework/screen/CameraManager.h"
#include "framework/text/LangueModel.h"
#include "lobby/finish/GameModeAllPassWindow.h"
#include "lobby/flow/GameManager.h"
#include "lobby/flow/InitLobby.h"
#include "platform/services/ThirdSDK.h"
#include "platform/store_ads/AdAgent.h"
#include "platform/store_ads/AdLabor.h"
#include "progression/model/DailyDataModel.h"
#include "progression/view/rewards/MaskButton.h"
#include "progression/view/theme/GameThemeEffectManager.h"
#include "teaser/TeaserScenes.h"
#include "teaser/page/CameraUnit.h"
#include "teaser/page/FrontPage.h"
#include "ui/common/effects/GuideFinger.h"

namespace mirvel {

namespace {

// A position in Scenes::buildOrder(), so it holds only as long as nothing registers a scene ahead
// of the gate.
constexpr int GATE_SCENE_INDEX = 0;

// Where a layer has to call one above it.
void FillHooks() {
    PlatformHooks::countryCode = [] { return ThirdSDK::inst().GetCurCountryCode(); };
    PlatformHooks::fixedCountryCode = [] { return ThirdSDK::inst().GetCurFixedCountryCode(); };
    PlatformHooks::startRemoteConfig = [](const RemoteConfigTable& defaults) {
        ThirdSDK::inst().SetRemoteConfig(defaults);
        ThirdSDK::inst().FetchRemoteConfig();
    };
    AdLabor::videoStateListener = {&GameManager::inst(), &GameManager::OnVideoStateChange};
    AdAgent::dailyCounters = {
        .totalLoginDay = [] { return DailyDataModel::inst().TotalLoginDay(); },
        .nativeInterstitialDailyCnt = [] { return DailyDataModel::inst().NativeInterstitialDailyCnt(); },
        .onNativeInterstitialDailyTrap = [] { DailyDataModel::inst().OnNativeInterstitialDailyTrap(); },
    };
}

// The games that draw in the scene see it through the front page's main camera, at a unit to 100 pixels.
void AddCameraManager() {
    auto& cameras = SceneObject::Create("CameraManager").Add<CameraManager>();
    // Both cameras are found by path and used at once, so FrontPage::Build has to run before this,
    // as it does in BuildLobbyScene.
    cameras.uiCamera = SceneObject::FindPath(teaser::CameraUnit::LOBBY_STAGE)->Get<Camera>();
    cameras.mainCamera = SceneObject::FindPath(teaser::CameraUnit::LOBBY_MAIN)->Get<Camera>();
    // Half the screen height in world units: a height of 1200 pixels at 100 pixels per unit gives
    // 1200 / 100 / 2 = 6.
    cameras.mainCamera->orthographicSize = Screen::HEIGHT / GlobalData::PIXELS_PER_UNIT / 2;
    // The bit is added to the mask, so the camera goes on drawing the layers it already had.
    cameras.mainCamera->cullingMask |= 1u << Camera::PRIVATE_LAYER;
}

void BuildLobbyScene() {
    SceneObject::Create("InitLobby").Add<InitLobby>();
    SceneObject::Create("GameThemeEffect").Add<GameThemeEffectManager>();
    teaser::FrontPage::Build();
    AddCameraManager();
}

// In build order: the host has registered the gate, which opens the scene that follows it.
void RegisterScenes() {
    Scenes::Register(SceneDef::PRELOAD, &PreloadScene::Build);
    Scenes::Register(SceneDef::LOBBY, &BuildLobbyScene);
    teaser::TeaserScenes::Register();
    Scenes::Register(DebugScene::NAME, &DebugScene::Build);
}

// GameInit::LoadGlobalAssets later loads this template and takes the GlobalAssets behaviour from
// its prototype.
void BuildGlobalAssets(SceneObject& object) {
    auto& assets = object.Add<GlobalAssets>();
    assets.gameBgPrefab = Template::Make("GameBg", [] {}); // Its user adds the behaviour that paints it.
    assets.guideFinger = Template::Make("GuideFinger", [](SceneObject& finger) { finger.Add<GuideFinger>(); });
}

void RegisterTemplates() {
    MaskButton::RegisterTemplate();
    GameModeAllPassWindow::RegisterEffect();
    Template::Register(GlobalAssets::TEMPLATE, &BuildGlobalAssets);
}

} // namespace

void App::Register() {
    FillHooks();
    // Comes before RegisterScenes because it registers the gate scene, which must get index 0.
    DesktopHost::Install();
    RegisterScenes();
    RegisterTemplates();
    GameTable::Register();
}

Result<> App::Start(std::string_view scene) {
    // A local copy, because the scene view may be pointed at its first element and is still read
    // by Scenes::Load at the end.
    const std::vector<std::string> scenes = Scenes::buildOrder();
    if (scene.empty())
        scene = scenes[GATE_SCENE_INDEX];
    if (std::ranges::find(scenes, scene) == scenes.end())
        return Fail("there is no scene \"{}\"; the scenes are {}", scene, fmt::join(scenes, ", "));
    // The gate leads on to the preload scene, which builds the services itself. Any other scene,
    // such as "MazeDashEditor", has no such step behind it, so the services and the texts are set
    // up here before it loads.
    if (scene != scenes[GATE_SCENE_INDEX] && scene != SceneDef::PRELOAD) {
        PreloadScene::BuildServices();
        LangueModel::inst().Init();
    }
    Scenes::Load(scene);
    return {};
}

} // namespace mirvel
