/*
 * Lets the player pick a number of stars, then acts on it and reports it to analytics.
 * _selectedIndex counts from 0 and is NONE until the first choice; hovering and clicking both
 * change it through UpdateStarView. The rate button and the close button both end in CloseWith,
 * the latter with 0 stars.
 */
#include "progression/view/rating/RateUsWindow.h"

#include "UI/Common/RateUsFrame.h"
#include "UI/Common/RateUsStar.h"
#include "lobby/model/GameSltInfo.h"
#include "platform/services/AppTool.h"

namespace mirvel {

RateUsWindow::RateUsWindow(bool bDelayShow)
    : _openFrom(bDelayShow ? OPEN_FROM_AUTO : OPEN_FROM_SETTING),
      _gameName(bDelayShow ? ToInt(GameSltInfo::name) : NONE) {
    fitType = FitScreen::FullScreen;
}

void RateUsWindow::OnInit() {
    WindowExtend::OnInit();
    _uiPanel = content<UI::Common::UIRateUsFrame>();
    // Hidden until a star is chosen, so that OnRateClick does not run with the index still at
    // NONE.
    _uiPanel->btnRate->SetVisible(false);
    _uiPanel->btnRate->onClick.Add({this, &RateUsWindow::OnRateClick});
    _uiPanel->lstStar->itemRenderer = {this, &RateUsWindow::RenderStar};
    _uiPanel->lstStar->onClickItem.Add({this, [this](UIEvent& event) { UpdateStarView(event.index); }});
    _uiPanel->lstStar->SetNumItems(MAX_STAR);
    _uiPanel->tGuide->PlayEndlessly();
}

void RateUsWindow::RenderStar(int index, Element& star) {
    // Index 2 lights stars 0, 1 and 2; NONE, being -1, lights none.
    star.As<UI::Common::UIRateUsStar>()->ctrlSelected->SetSelectedIndex(_selectedIndex >= index);
    // Set replaces the handler. Stars are rendered again on each change, and Add would pile up one
    // more each time.
    star.onRollOver.Set({this, [this, index] { UpdateStarView(index); }});
}

void RateUsWindow::UpdateStarView(int index) {
    _uiPanel->tGuide->Stop();
    _uiPanel->imgFinger->SetVisible(false);
    // The exchange yields the previous index, so the button fades in on the first choice only.
    if (std::exchange(_selectedIndex, index) == NONE) {
        _uiPanel->tFadeIn->Play();
        _uiPanel->btnRate->SetVisible(true);
    }
    _uiPanel->lstStar->SetNumItems(MAX_STAR);
}

void RateUsWindow::OnRateClick() {
    const int stars = _selectedIndex + 1;
    if (stars == MAX_STAR)
        AppTool::OpenScorePage();
    else
        WindowManager::Open(WindowId::CONTACT_US);
    CloseWith(stars);
}

void RateUsWindow::CloseWith(int stars) {
    GameAnalytics::inst().CollectRateEvent(_openFrom, stars, _gameName);
    Close();
}

} // namespace mirvel
