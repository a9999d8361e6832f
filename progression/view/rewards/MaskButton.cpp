/*
 * Lays a video button over an existing element and passes the reward callback on to the ad call.
 */
#include "progression/view/rewards/MaskButton.h"

#include "UI/Lobby/BtnDouble.h"
#include "engine/scene/Template.h"
#include "platform/ads/ADManager.h"

namespace mirvel {

void MaskButton::RegisterTemplate() {
    Template::Register(TEMPLATE, [](SceneObject& mask) { mask.CreateChild(BUTTON_NAME).Add<MaskButton>(); });
}

void MaskButton::Cover(const Element& covered, Action onReward) {
    // Sharing the parent makes the covered element's position valid for the button too.
    Button* button = covered.parent()->AddChild(UI::Lobby::UIBtnDouble::CreateInstance());
    button->name = BUTTON_NAME;
    button->SetPosition(covered.position());
    button->SetSize(covered.size());
    // The callback is captured by value, since the parameter is gone when the click comes.
    button->onClick.Add({this, [onReward] { ADManager::ShowVideo(onReward, ADTag::ExtraCoin_Fenu); }});
}

} // namespace mirvel
