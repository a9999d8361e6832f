/*
 * Puts the developer tools on screen: first a console object that outlives the scene, then a
 * canvas with one card. The card's caption reads the ads' debug mode, which the button below it
 * switches, and the last button loads the first scene.
 */
#include "devtools/DebugScene.h"

#include "devtools/DebugModeBtn.h"
#include "devtools/Debugger.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/WidgetCanvas.h"
#include "framework/text/LangueModel.h"
#include "platform/ads/ADManager.h"
#include "platform/widgets/DialogParts.h"

namespace mirvel {
namespace {

using namespace DialogParts;

constexpr int FIRST_SCENE_INDEX = 0;

std::string Translate(std::string_view source) {
    return LangueModel::inst().Translation(source);
}

// Goes on a text, and keeps it telling the mode.
class DebugModeCaption final : public Behaviour {
    void OnUpdate() override {
        // Asked anew on each update, so the caption follows a switch without being told of it.
        object().Get<widgets::Text>()->text =
            Translate(ADManager::DebugMode() ? "广告调试模式：开" : "广告调试模式：关");
    }
};

} // namespace

void DebugScene::Build() {
    SceneObject& console = SceneObject::Create("Debugger");
    // Without this the console would go away with the scene when the Play button loads another.
    console.MakePersistent();
    console.Add<Debugger>();

    SceneObject& canvas = widgets::WidgetCanvas::Create(NAME, 0).object();
    SceneObject& card = AddCard(canvas, {.size = {576, 460}}).object();
    AddText(card, "Title", Translate("开发者工具"), {.position = {0, 160}, .size = {500, 56}}, {.size = 36});
    AddText(card, "Mode", "", {.position = {0, 84}, .size = {500, 44}}, {.color = "softInk"})
        .object()
        .Add<DebugModeCaption>();
    const std::string tapToSwitch = Format(Translate("连点{0}次切换"), DebugModeBtn::needClickTime);
    // DebugModeBtn looks for a Button on its own object, so it is added to the pill itself.
    AddPill(card, "Switch", tapToSwitch, Tone::Quiet, {.position = {0, -10}, .size = {436, 88}})
        .object()
        .Add<DebugModeBtn>();
    AddPill(card, "Play", Translate("带着控制台进入游戏"), Tone::Confirm, {.position = {0, -130}, .size = {436, 88}})
        .onClick.Add([] { Scenes::Load(FIRST_SCENE_INDEX); });
}

} // namespace mirvel
