/*
 * Lists LangueDef::LANGUES in its own order, so an item's index is also its index in that table
 * for drawing, selecting and clicking. A click on a different language saves the choice, closes
 * this window and restarts the game.
 */
#include "ui/common/settings/LangueWindow.h"

#include "UI/Common/LangueRender.h"
#include "UI/Common/LangueWindow.h"
#include "framework/text/LangueDef.h"
#include "framework/text/LangueModel.h"
#include "lobby/flow/LobbyUtils.h"

namespace mirvel {

void LangueWindow::OnInit() {
    WindowExtend::OnInit();
    List& list = *content<UI::Common::UILangueWindow>()->lstLangue;
    // Set before the item count, so that the renderer is in place when the list creates its items.
    list.itemRenderer = {this, &LangueWindow::OnLangueRender};
    list.SetNumItems(LangueDef::LANGUES.size());
    const int current = LangueDef::IndexOf(LangueModel::inst().langueCode());
    list.SetSelectedIndex(current);
    list.ScrollToView(current);
    list.onClickItem.Add({this, &LangueWindow::OnItemClick});
}

void LangueWindow::OnLangueRender(int index, Element& item) {
    const std::string_view code = LangueDef::LANGUES[index].code;
    item.name = code;
    item.As<UI::Common::UILangueRender>()->txtLangue->SetText(LangueDef::GetLangueName(code));
}

void LangueWindow::OnItemClick(const UIEvent& event) {
    const std::string_view code = LangueDef::LANGUES[event.index].code;
    // Picking the current language again changes nothing and leaves the window open.
    if (code == LangueModel::inst().langueCode())
        return;
    // Stored before the restart, which is to come up in the new language.
    LangueModel::inst().ChangeLangue(code);
    Close(); // The restart closes only the lobby's own windows.
    LobbyUtils::RestartGame();
}

} // namespace mirvel
