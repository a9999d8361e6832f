/*
 * A press of reset requests two placements, BackToMainAD and InGameBtnAD, while a press of undo
 * requests InGameBtnAD alone; the handlers are plain functions that keep no state.
 */
#include "ui/common/bars/UIBottomAreaFrame.h"

#include "platform/ads/ADManager.h"

namespace mirvel::UI::Common {
namespace {

void RequestBackToMainAd() {
    ADManager::ShowCustom(ADTag::BackToMainAD, true);
}

void RequestButtonAd() {
    ADManager::ShowCustom(ADTag::InGameBtnAD, true);
}

} // namespace

void UIBottomAreaFrame::ConstructFromXML() {
    UIBottomAreaFrameFields::ConstructFromXML();
    btnReset->onClick.Add(&RequestBackToMainAd);
    btnReset->onClick.Add(&RequestButtonAd);
    btnUndo->onClick.Add(&RequestButtonAd);
}

} // namespace mirvel::UI::Common
