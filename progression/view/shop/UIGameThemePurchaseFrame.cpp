/*
 * Lists the themes as cards and lets a tap pick one. The tap only writes the choice to CharModel;
 * the marks on the cards follow when GAME_THEME_CHANGE leads back to Refresh.
 */
#include "progression/view/shop/UIGameThemePurchaseFrame.h"

#include "UI/Common/GameThemePurchaseRender.h"
#include "engine/system/Device.h"
#include "progression/model/CharModel.h"

namespace mirvel::UI::Common {

void UIGameThemePurchaseFrame::Init() {
    _lstGameTheme = EnumValues<GameTheme>();
    // Rendering and clicks both look themes up by position in this list, so it is filtered before
    // either is connected.
    if (Device::language() == SystemLanguage::Arabic)
        std::erase(_lstGameTheme, GameTheme::CHRISTMAS);
    lstTheme->itemRenderer = {this, &UIGameThemePurchaseFrame::RenderTheme};
    lstTheme->onClickItem.Add({this, &UIGameThemePurchaseFrame::OnThemeClick});
    CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE, {this, &UIGameThemePurchaseFrame::Refresh});
    Refresh();
}

void UIGameThemePurchaseFrame::Refresh() {
    lstTheme->SetNumItems(static_cast<int>(_lstGameTheme.size()));
}

void UIGameThemePurchaseFrame::RenderTheme(int index, Element& item) {
    auto* card = item.As<UIGameThemePurchaseRender>();
    const GameTheme theme = _lstGameTheme[index];
    card->ctrlThemeSelect->SetSelectedPage(EnumName(theme));
    // The comparison serves as the index: 1 for the player's theme, 0 for the others.
    card->btnUse->ctrlUse->SetSelectedIndex(theme == CharModel::inst().gameTheme());
}

void UIGameThemePurchaseFrame::OnThemeClick(UIEvent& event) {
    CharModel::inst().SetGameTheme(_lstGameTheme[event.index]);
}

} // namespace mirvel::UI::Common
