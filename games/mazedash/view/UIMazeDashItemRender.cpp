/*
 * Shows one maze item as its kind describes it: a controller page, an idle transition, and the
 * transition, particles and sound it leaves with. ShowKind takes back what an earlier idle or
 * disappearance did, so an item that has gone can be shown again.
 */
#include "games/mazedash/view/UIMazeDashItemRender.h"

#include "framework/effects/UIParticleTool.h"
#include "framework/sound/SoundTool.h"
#include "games/mazedash/view/MazeDashAssetModel.h"

namespace mirvel::UI::MazeDash {

using namespace mazedash;

void UIMazeDashItemRender::ShowKind(const MazeDashItemData& kind) {
    // Both are stopped before scale, alpha and visibility are set, since a transition still
    // running could change them again.
    for (const std::string& transitionName : {kind.disappearEffect, kind.idleTransition}) {
        if (Transition* transition = GetTransition(transitionName))
            transition->Stop();
    }
    SetScale(1);
    SetAlpha(1);
    SetVisible(true);
    ctrlItem->SetSelectedPage(kind.itemName);
}

void UIMazeDashItemRender::Point(std::optional<MazeDashDirection> heading) {
    imgItemIcon->SetRotation(heading ? DegreesOf(*heading) : 0);
}

void UIMazeDashItemRender::Idle(const MazeDashItemData& kind) {
    if (Transition* idle = GetTransition(kind.idleTransition))
        idle->PlayEndlessly();
}

void UIMazeDashItemRender::Disappear(const MazeDashItemData& kind) {
    if (Transition* idle = GetTransition(kind.idleTransition))
        idle->Stop();
    // Null for a kind whose effect is no UI transition; the item is then hidden at once.
    Transition* leaving =
        kind.disappearEffectType == EffectType::UITransition ? GetTransition(kind.disappearEffect) : nullptr;
    // Still on its way out from an earlier step of the dash: it went with its sound then.
    if (leaving && leaving->playing())
        return;
    if (leaving)
        leaving->Play({this, [this] { SetVisible(false); }});
    else
        SetVisible(false);
    // Played in the parent at this item's centre, so hiding the item does not hide the particles.
    if (const Template::Ref effect = MazeDashAssetModel::inst().GetEffect(kind.disappearEffect))
        UIParticleTool::PlayParticle(effect, *parent(), box().center(), {.needZoom = false});
    if (!kind.disappearSound.empty())
        SoundTool::inst().PlaySoundEffect(fmt::format("{}{}", MazeDashDefine::MAZE_DASH_SOUND, kind.disappearSound));
}

} // namespace mirvel::UI::MazeDash
