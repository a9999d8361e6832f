/*
 * Keeps the lobby's level label and experience bar in step with CharModel: a single Refresh
 * redraws both, once at construction and again on each experience or level event.
 */
#include "lobby/home/UILevelCom.h"

#include "UI/Lobby/ExpBar.h"
#include "progression/model/CharModel.h"

namespace mirvel::UI::Lobby {

void UILevelCom::ConstructFromResource() {
    UILevelComFields::ConstructFromResource();
    CharModel::inst().AddListener(CharEvent::EXP_UPDATE, {this, &UILevelCom::Refresh});
    CharModel::inst().AddListener(CharEvent::LEVEL_UPDATE, {this, &UILevelCom::Refresh});
    Refresh();
}

void UILevelCom::Refresh() {
    const CharModel& player = CharModel::inst();
    lblLv->SetText(std::to_string(player.level()));
    // Without a row for this level the bar keeps its previous maximum.
    if (const CharLevelData* row = player.GetLevelData(player.level()))
        pgExp->SetMax(row->exp);
    pgExp->SetValue(player.exp());
    pgExp->GetChild("bar")->SetVisible(player.exp() > 0);
}

} // namespace mirvel::UI::Lobby
