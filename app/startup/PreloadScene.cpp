/*
 * Builds the start scene from two parts: the persistent service objects, which App::Start can also
 * create alone, and InitPreload, which belongs to this scene and begins the visible start-up.
 */
#include "app/startup/PreloadScene.h"

#include "app/startup/GameInit.h"
#include "framework/scene/Core.h"
#include "framework/scene/MainThreadDispatcher.h"
#include "framework/text/LangueModel.h"
#include "framework/ui/ToolkitInit.h"
#include "framework/windows/WindowManager.h"
#include "platform/store_ads/AdAgent.h"

namespace mirvel {

void PreloadScene::Build() {
    BuildServices();
    SceneObject::Create("InitPreload").Add<InitPreload>();
}

void PreloadScene::BuildServices() {
    SceneObject::Create("Core").Add<Core>();
    SceneObject::Create("GameInit").Add<GameInit>();
    SceneObject::Create("ToolkitInit").Add<ToolkitInit>();
    SceneObject::Create("MainThreadDispatcher").Add<MainThreadDispatcher>();
    SceneObject::Create("AdAgent").Add<AdAgent>();
}

void InitPreload::OnCreate() {
    // Done at creation, so that the texts are read before OnStart opens the window.
    LangueModel::inst().Init();
}

void InitPreload::OnStart() {
    WindowManager::Open(WindowId::PRELOAD);
}

} // namespace mirvel
