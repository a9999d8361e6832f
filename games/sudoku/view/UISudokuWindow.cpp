/*
 * Hooks ad calls onto the component's clicks; replay and clear also run the handlers that
 * SudokuWindow adds.
 */
#include "games/sudoku/view/UISudokuWindow.h"

#include "platform/ads/ADManager.h"

namespace mirvel::UI::Sudoku {

void UISudokuWindow::ConstructFromXML() {
    // Comes first, since it fills the child fields used below.
    UISudokuWindowFields::ConstructFromXML();
    comPlay->SetActive(false);
    btnReplay->onClick.Add([] { ADManager::ShowCustom(ADTag::BackToMainAD); });
    comPlay->onClick.Add([] { ADManager::ShowCustom(ADTag::InGameBtnAD); });
    btnClear->onClick.Add([] { ADManager::ShowCustom(ADTag::InGameBtnAD); });
}

} // namespace mirvel::UI::Sudoku
