#include "framework/ui/ToolkitInit.h"

#include "framework/loading/AssetManager.h"
#include "framework/sound/SoundTool.h"
#include "framework/text/MyUBBParser.h"
#include "ui/toolkit/root/UIConfig.h"

namespace mirvel {

void ToolkitInit::OnCreateFirst() {
    SoundTool::inst().AddListener(SoundEvent::MUTE_UPDATE, {this, &ToolkitInit::OnMuteUpdate});
    UBBParser::SetInst(std::make_unique<MyUBBParser>());
    UIConfig::bringWindowToFrontOnClick = false;
    UIConfig::modalWaitUrl = "ui://Preload/ModalWaitingFrame";
}

void ToolkitInit::OnStart() {
    AssetManager::LoadResource<AudioClip>(
        "Sound/button_click", [](AudioClip::Ref clip) { UIConfig::buttonSound = std::move(clip); }, true);
}

void ToolkitInit::OnMuteUpdate() {
    UIConfig::soundEnabled = !SoundTool::inst().IsMute();
}

} // namespace mirvel
