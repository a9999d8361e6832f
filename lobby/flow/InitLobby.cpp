/*
 * Makes the saved progress ready and then puts the lobby on screen. OnCreate does the preparation
 * in a fixed order and sets a flag once the catalogue is accepted; OnStart does nothing without
 * that flag. Later a level change repeats the unlock check, and the end of preloading reveals the
 * banner. The banner hangs on the UI root and not on this object, so OnDestroy has to dispose of
 * it.
 */
#include "lobby/flow/InitLobby.h"

#include "UI/Common/FakeBannerFrame.h"
#include "framework/messaging/Message.h"
#include "framework/windows/WindowManager.h"
#include "lobby/flow/LobbyTypeManager.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/model/ProgressRepair.h"
#include "lobby/model/StageModel.h"
#include "progression/model/CharModel.h"
#include "progression/model/brain/BrainModel.h"
#include "progression/model/mission/MissionManager.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {
namespace {

constexpr int BANNER_SORTING_ORDER = 2000;

} // namespace

void InitLobby::OnCreate() {
    if (initlized || !LobbyModel::inst().Init4Dev())
        return;
    initlized = true;
    StageModel::inst().LoadListedGames();
    LobbyTypeManager::InitLobbyType();
    ProgressRepair::CountPassesOnce();
    ProgressRepair::RestoreTangramRecordsOnce();
    ProgressRepair::TrimRecords();
    MissionManager::inst().Init();
    ProgressRepair::RecomputeLevel();
    // The level listener is added only in OnStart, so the unlocks are checked directly here, once
    // the level has been recomputed.
    LobbyUtils::CheckLevelGameUnlock();
    ProgressRepair::OpenGamesForOldPlayerOnce();
    BrainModel::inst().InitBrainValue(LobbyModel::inst());
}

void InitLobby::OnStart() {
    if (!initlized)
        return;
    LobbyUtils::OpenLobby();
    ShowFakeBanner();
    CharModel::inst().AddListener(CharEvent::LEVEL_UPDATE, {this, &InitLobby::OnCharLevelUpdate});
    Message::AddListener(MsgType::PRELOAD_FINISH, {this, &InitLobby::OnPreloadFinish});
}

void InitLobby::OnDestroy() {
    if (_frmFakeBanner)
        _frmFakeBanner->Dispose();
}

void InitLobby::ShowFakeBanner() {
    UIRoot& root = UIRoot::inst();
    _frmFakeBanner = root.AddChild(UI::Common::UIFakeBannerFrame::CreateInstance());
    if (!_frmFakeBanner)
        return;
    _frmFakeBanner->SetSortingOrder(BANNER_SORTING_ORDER);
    _frmFakeBanner->SetWidth(root.width());
    // On a root 1280 high, a banner of 100 sits at 1180. The relations below keep its width and
    // bottom edge in step when the root is resized.
    _frmFakeBanner->SetPosition({0, root.height() - _frmFakeBanner->height()});
    _frmFakeBanner->AddRelation(root, Relation::Width);
    _frmFakeBanner->AddRelation(root, Relation::Bottom);
    // Stays hidden while the preload window is open; OnPreloadFinish shows it then.
    _frmFakeBanner->SetVisible(!WindowManager::IsOpened(WindowId::PRELOAD));
}

void InitLobby::OnCharLevelUpdate() {
    LobbyUtils::CheckLevelGameUnlock();
}

void InitLobby::OnPreloadFinish() {
    if (_frmFakeBanner)
        _frmFakeBanner->SetVisible(true);
}

} // namespace mirvel
