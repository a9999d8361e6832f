/*
 * Joins two nested designs: the panel with its tabs and, inside it, the coin page with the product
 * buttons. InitView settles what depends on where the shop was opened, InitControl wires buttons
 * and listeners, and Refresh decides which offers show. Refresh runs again on ad and gold changes,
 * so it works out the visible buttons from the start each time.
 */
#include "progression/view/shop/PurchaseWindow.h"

#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/messaging/Message.h"
#include "framework/screen/PlatformTool.h"
#include "framework/text/GameText.h"
#include "platform/analytics/GameAnalytics.h"
#include "progression/model/CharModel.h"
#include "progression/model/store/IAPCenter.h"
#include "progression/model/store/NewGiftPackageTimeDownTool.h"
#include "progression/view/shop/UIPurchaseWindow.h"
#include "ui/common/Game.h"

namespace mirvel {
namespace {

using UI::Common::UIPurchaseWindow;

void ReportOpening() {
    GameAnalytics::inst().CollectUIEvent("open_shop");
    // The key is written right after the first report, so later openings send open_shop alone.
    if (Prefs::HasKey(PrefsDef::FIRST_OPEN_SHOP))
        return;
    GameAnalytics::inst().CollectUIEvent("firstopen_shop");
    Prefs::SetInt(PrefsDef::FIRST_OPEN_SHOP, 1);
}

} // namespace

void PurchaseWindow::OnInit() {
    CoinBackWindow::OnInit();
    // Both pointers must be set before the calls below, which use them unchecked.
    _uiPanel = content<UIPurchaseWindow>();
    _uiContainer = _uiPanel->frmPurchase;
    InitView();
    InitControl();
    Refresh();
    ReportOpening();
}

void PurchaseWindow::InitView() {
    const bool overLobby = WindowManager::IsOpened(WindowId::LOBBY);
    _uiPanel->imgBangs->SetHeight(PlatformTool::NotchHeight());
    _uiPanel->frmLobbyStateBtn->SetVisible(overLobby);
    _modalBG->btnBack->SetVisible(!overLobby);
    _modalBG->txtTitle->SetText(GameText::COMMON_9());

    // The tabs move into the modal background and line up from the title's place. With the title
    // at x 40 and a gold tab 200 wide, the theme tab starts at 240.
    Vec2 place = _modalBG->imgTitleBg->position();
    for (auto* tab : {_uiPanel->btnGold, _uiPanel->btnTheme}) {
        tab->title2->SetText(tab->title());
        _modalBG->Adopt(*tab);
        tab->SetPosition(place);
        place.x += tab->width();
    }
}

void PurchaseWindow::InitControl() {
    _uiPanel->btnGold->onClick.Add({this, [this] { _uiPanel->SetFrameState(UIPurchaseWindow::GOLD); }});
    _uiPanel->btnTheme->onClick.Add({this, &PurchaseWindow::OnThemeClick});

    // The inner lambda copies productId, because the click comes after sell has returned.
    const auto sell = [this](Button* button, const char* productId) {
        button->onClick.Add({this, [productId] { IAPCenter::inst().DoIapPurchase(productId); }});
    };
    sell(_uiContainer->btnRemoveAd, IAPProduceId::REMOVE_ADS);
    sell(_uiContainer->btnBuy120Gold, IAPProduceId::GOLD_120);
    sell(_uiContainer->btnBuy660Gold, IAPProduceId::GOLD_660);
    sell(_uiContainer->btnBuy1440Gold, IAPProduceId::GOLD_1440);
    sell(_uiContainer->btnBuy3120Gold, IAPProduceId::GOLD_3120);
    _uiContainer->btnRestore->onClick.Add({&IAPCenter::inst(), &IAPCenter::Restore});

    // One listener serves three sources, since each of them can change what the shop offers or
    // shows.
    const Listener refresh{this, &PurchaseWindow::Refresh};
    Message::AddListener(MsgType::NO_AD_UPDATE, refresh);
    Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE, refresh);
    CharModel::inst().AddListener(CharEvent::GOLDEN_UPDATE, refresh);
}

void PurchaseWindow::OnThemeClick() {
    _uiPanel->SetFrameState(UIPurchaseWindow::THEME);
    GameAnalytics::inst().CollectUIEvent("open_theme");
}

void PurchaseWindow::Refresh() {
    const bool isNoAd = IAPCenter::inst().isNoAd();
    // Showing the whole group must come first: the lines below only take away or adjust, and a
    // button hidden by an earlier refresh would otherwise stay hidden.
    for (Element* button : _uiContainer->gButtons->children())
        button->SetVisible(true);
    _uiContainer->btnRestore->SetVisible(!PlatformTool::isAndroid);
    _uiContainer->btnVideo->SetVisible(false);
    _uiContainer->btnRemoveAd->SetVisible(!isNoAd);
    _uiContainer->ctrlAd->SetSelectedIndex(ToInt(isNoAd ? ADControl::NO_AD : ADControl::HAS_AD));
    // An offer that is already over can call CloseNewGiftPackageBtn from within InitTimeDowns, so
    // the button may be hidden again by the time the next line runs.
    if (NewGiftPackageTimeDownTool::NeedShowGift())
        _uiContainer->btnNewGiftPackage->InitTimeDowns({this, &PurchaseWindow::CloseNewGiftPackageBtn});
    else
        _uiContainer->btnNewGiftPackage->SetVisible(false);
    // Comes last, as the positions depend on the visibility set above.
    _uiContainer->ArrangeButtons();
}

void PurchaseWindow::CloseNewGiftPackageBtn() {
    _uiContainer->btnNewGiftPackage->SetVisible(false);
    // The countdown can end between two refreshes, so the remaining buttons are closed up here
    // too.
    _uiContainer->ArrangeButtons();
}

void PurchaseWindow::OnCloseBtnClick() {
    Close();
    Game::CheckVideoEarnCoin();
}

} // namespace mirvel
