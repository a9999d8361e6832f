/*
 * Fills a full-screen window with the animation that belongs to one brain type. The constructor
 * only stores the type and the window settings; OnInit later picks the matching component and fits
 * it to the content pane.
 */
#include "progression/view/brain/BrainAddEffectWindow.h"

#include "UI/Brain/AnalysisAddEffect.h"
#include "UI/Brain/CreativeAddEffect.h"
#include "UI/Brain/DigitalAddEffect.h"
#include "UI/Brain/ImaginationEffect.h"
#include "UI/Brain/LogicAddEffect.h"

namespace mirvel {
namespace {

Owned<Component> CreateEffect(BrainType brainType) {
    using namespace UI::Brain;
    switch (brainType) {
        case BrainType::LOGIC:
            return UILogicAddEffect::CreateInstance();
        case BrainType::DIGITAL:
            return UIDigitalAddEffect::CreateInstance();
        case BrainType::CREATIVE:
            return UICreativeAddEffect::CreateInstance();
        case BrainType::ANALYSIS:
            return UIAnalysisAddEffect::CreateInstance();
        case BrainType::IMAGINATION:
            return UIImaginationEffect::CreateInstance();
    }
    // Reached only by a value outside the five cases.
    return nullptr;
}

} // namespace

BrainAddEffectWindow::BrainAddEffectWindow(BrainType brainType) : _brainType(brainType) {
    modal = true;
    modalAlpha = 0; // The effect fades its own shade in and out.
    fitType = FitScreen::FullScreen;
}

void BrainAddEffectWindow::OnInit() {
    WindowExtend::OnInit();
    if (Component* effect = contentPane()->AddChild(CreateEffect(_brainType))) {
        // The size is matched once here; the relation then keeps it matched when the pane is
        // resized.
        effect->SetSize(contentPane()->size());
        effect->AddRelation(*contentPane(), Relation::Size);
    }
}

} // namespace mirvel
