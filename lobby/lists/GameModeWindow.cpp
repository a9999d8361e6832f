/*
 * Lists the modes of one game with their progress, and leads on to the stages, back to the lobby
 * or into an unlock window. OnInit works out the basic game and its extension, then fills the
 * list, then wires the clicks. GameSltInfo::name is the shared state: ShowGame writes it, and the
 * rows, lookups and clicks read it. Animations owed to a finished or unlocked mode wait in
 * LobbyModel and get their turn one second after opening. Leaving goes through FadeOut, which
 * delays the follow-up until the rows have gone.
 */
#include "lobby/lists/GameModeWindow.h"

#include "UI/Lobby/GameImg.h"
#include "UI/Lobby/GameModeFrame.h"
#include "UI/Lobby/GameModeRender.h"
#include "engine/system/Prefs.h"
#include "framework/config/PrefsDef.h"
#include "framework/messaging/Message.h"
#include "framework/time/TimeManager.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/home/LobbyAniDef.h"
#include "lobby/lists/UILobbyTitleCom.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "platform/analytics/GameAnalytics.h"
#include "progression/model/CharModel.h"
#include "ui/common/buttons/UITitlePageBtn.h"

namespace mirvel {
namespace {

constexpr float PENDING_ANIMATION_DELAY_SECONDS = 1;

// Reports a theme once per change: the last one reported is kept in Prefs, and an equal one is
// skipped. Event names count from 1, so theme 0 is sent as use_theme1.
void ReportThemeInUse() {
    const int theme = ToInt(CharModel::inst().gameTheme());
    if (theme == Prefs::GetInt(PrefsDef::GAME_THEME_OPEN_GAME_MODE))
        return;
    GameAnalytics::inst().CollectUIEvent(Format("use_theme{0}", theme + 1));
    Prefs::SetInt(PrefsDef::GAME_THEME_OPEN_GAME_MODE, theme);
}

} // namespace

GameModeWindow::GameModeWindow(GameMode gameMode) : _initMode(gameMode) {
    modal = true;
    fitType = FitScreen::FullScreen;
}

void GameModeWindow::OnInit() {
    WindowExtend::OnInit();
    _frmGameMode = content<UI::Lobby::UIGameModeFrame>();
    InitModel();
    InitView();
    InitControl();
    ReportThemeInUse();
}

void GameModeWindow::InitModel() {
    const std::vector<GameBrief>& briefs = LobbyModel::inst().cfgGame().arrGameBrief;
    // Covers matches from either side, so a selected extension also leads back to the basic game
    // that owns it. Without a match both fields hold the selected game, and their equality is what
    // InitView reads as having no extension.
    const auto base = std::ranges::find_if(
        briefs, [](const GameBrief& brief) { return brief.HasExtension() && brief.Covers(GameSltInfo::name); });
    _basicGame = base == briefs.end() ? GameSltInfo::name : base->name;
    _extendGame = base == briefs.end() ? GameSltInfo::name : base->extendGame;
}

void GameModeWindow::InitView() {
    _frmGameMode->ctrlShowExtend->SetSelectedIndex(_basicGame != _extendGame);
    _frmGameMode->lstGameMode->itemRenderer = {this, &GameModeWindow::RenderGameModeList};
    ShowGame(GameSltInfo::name);
    // ShowGame has just set the number of rows, so the lookup can tell whether the wanted mode is
    // listed; if it isn't, the list stays where it is.
    if (FindRow(GameSltInfo::name, _initMode))
        _frmGameMode->lstGameMode->ScrollToView(ToInt(_initMode));
    PlayInit();
    TimeManager::Add(PENDING_ANIMATION_DELAY_SECONDS, {this, &GameModeWindow::TryPlayAllPass});
}

void GameModeWindow::InitControl() {
    _frmGameMode->btnBasic->onClick.Add({this, &GameModeWindow::OnBasicBtnClick});
    _frmGameMode->btnExtend->onClick.Add({this, &GameModeWindow::OnExtendBtnClick});
    _frmGameMode->lstGameMode->onClickItem.Add({this, &GameModeWindow::OnGameModelListClickItem});
    _frmGameMode->frmTitle->calleeBack = {this, &GameModeWindow::OnBackHandle};
    Message::AddListener(MsgType::BACK_MENU_CLICK, {this, &GameModeWindow::OnBackMenuClick});
}

void GameModeWindow::ShowGame(GameName game) {
    // Entrances started by PlayInit may still be waiting or running, and must not go on once the
    // rows belong to another game.
    for (Row* row : rows())
        row->jinru->Stop();
    // Written before the steps below, since the buttons and the row renderer read the selection
    // and would otherwise show the previous game.
    GameSltInfo::name = game;
    RefreshExtendBtn();
    _frmGameMode->frmTitle->InitTitle(LobbyUtils::GetGameName(game));
    _frmGameMode->imgGame->ctrlGame->SetSelectedIndex(ToInt(game));
    _frmGameMode->lstGameMode->SetNumItems(static_cast<int>(LobbyModel::inst().GetGameBrief(game).arrInfos.size()));
}

void GameModeWindow::RefreshExtendBtn() {
    _frmGameMode->btnBasic->SetSelected(GameSltInfo::name == _basicGame);
    _frmGameMode->btnExtend->SetSelected(GameSltInfo::name == _extendGame);
}

void GameModeWindow::RenderGameModeList(int index, Element& item) {
    const LevelInfo& info = LobbyModel::inst().GetLevelInfo(static_cast<GameMode>(index), GameName::DEF);
    const int passed = LobbyModel::inst().GetPassStageNum(GameSltInfo::name, info.mode);
    const bool allPassed = passed >= info.stageNum;
    auto& row = dynamic_cast<Row&>(item);
    row.name = EnumName(info.mode);
    row.txtMode->SetText(LobbyUtils::GetModeName(info.mode, GameSltInfo::name));
    // Pages repeat when there are more modes than pages: with 3 pages, index 4 takes page 1.
    row.ctrlMode->SetSelectedIndex(index % row.ctrlMode->pageCount());
    row.comPorgress->SetMax(info.stageNum);
    row.comPorgress->SetValue(passed);
    // Integer division rounds down, so 29 of 30 shows 96% and 100% can't appear early. A mode with
    // 0 stages counts as all passed, so the division isn't reached.
    row.txtProgress->SetText(allPassed ? "" : Format("{0}%", passed * 100 / info.stageNum));
    row.txtProgressDown->SetText(Format("{0}/{1}", passed, info.stageNum));
    row.ctrlAllPassed->SetSelectedIndex(allPassed);
    // Undoes the justOpened page that an unlock animation may have left on a row drawn again.
    row.ctrlLockState->SetSelectedPage("resting");
    row.txtUnlockCoin->SetText(std::to_string(info.unlockCoin));
}

// The game is compared first, so an animation owed to another game finds no row here and stays
// pending in LobbyModel.
GameModeWindow::Row* GameModeWindow::FindRow(GameName game, GameMode mode) const {
    return game == GameSltInfo::name ? _frmGameMode->lstGameMode->GetChildAt<Row>(ToInt(mode)) : nullptr;
}

std::vector<GameModeWindow::Row*> GameModeWindow::rows() const {
    std::vector<Row*> all;
    for (Element* row : _frmGameMode->lstGameMode->children())
        all.push_back(row->As<Row>());
    return all;
}

void GameModeWindow::PlayInit() {
    _frmGameMode->xiahua1->Play();
    // Rows enter from top to bottom, one step apart: the row at index 3 waits three steps.
    for (int index = 0; Row * row : rows())
        row->jinru->Play(PlayOptions{.delay = index++ * LobbyAniDef::ROW_STEP_SECONDS});
}

// Plays the first of two pending animations and hands over to TryPlayUnlock, at once when nothing
// is due here, otherwise when this one ends, so that they don't overlap. The pending pair is then
// reset to DEF, or the animation would play again the next time the window opens.
void GameModeWindow::TryPlayAllPass() {
    LobbyModel& lobby = LobbyModel::inst();
    Row* row = FindRow(lobby.waitingToPlayAllPassGame, lobby.waitingToPlayAllPassMode);
    if (!row)
        return TryPlayUnlock();
    row->xingzhang->Play({this, &GameModeWindow::TryPlayUnlock});
    lobby.waitingToPlayAllPassGame = GameName::DEF;
    lobby.waitingToPlayAllPassMode = GameMode::DEF;
}

void GameModeWindow::TryPlayUnlock() {
    LobbyModel& lobby = LobbyModel::inst();
    Row* row = FindRow(lobby.waitingToPlayUnlockGame, lobby.waitingToPlayUnlockMode);
    if (!row)
        return;
    row->ctrlLockState->SetSelectedPage("justOpened");
    row->jiesuo->Play();
    lobby.waitingToPlayUnlockGame = GameName::DEF;
    lobby.waitingToPlayUnlockMode = GameMode::DEF;
}

void GameModeWindow::FadeOut(Action calleeEnd) {
    // Stops a second click from starting another exit while the rows slide out. OnBackMenuClick
    // tests the same flag, because the back message doesn't arrive as a touch.
    _frmGameMode->SetTouchable(false);
    _frmGameMode->xiahua2->Play();
    float endsAfter = 0;
    for (int index = 0; Row * row : rows()) {
        const float delay = index++ * LobbyAniDef::ROW_STEP_SECONDS;
        row->jinru->Stop();
        row->tuichu->Play(PlayOptions{.delay = delay});
        // The last row decides when the window closes: with steps of 0.1 and a slide of 0.3
        // seconds, four rows end after 3 * 0.1 + 0.3 = 0.6 seconds. An empty list leaves it at 0.
        endsAfter = delay + row->tuichu->duration();
    }
    // The follow-up is captured by value, since FadeOut has long returned when the timer fires.
    TimeManager::Add(endsAfter, {this, [this, calleeEnd] {
                                     Close();
                                     calleeEnd();
                                 }});
}

void GameModeWindow::OnExtendBtnClick() {
    // The extension has no lock of its own here: unlocking the basic game opens both.
    if (LobbyModel::inst().IsUnlocked(_basicGame))
        return ChangeToExtendGame();
    // The basic game is still the one shown, so the buttons are set back to it. They move on only
    // if the unlock window calls ChangeToExtendGame.
    RefreshExtendBtn();
    WindowManager::Open(WindowId::GAME_UNLOCK, _basicGame, Action(this, &GameModeWindow::ChangeToExtendGame), Action());
}

// In a locked game, a click on a mode other than the free one leads to the game's unlock window.
// Otherwise the mode opens directly once more stages are open than its free allowance, and if not,
// its own unlock window comes up. With freeUnlock at 3, three open stages still bring up that
// window, and four go straight to the stages.
void GameModeWindow::OnGameModelListClickItem(UIEvent& event) {
    LobbyModel& lobby = LobbyModel::inst();
    const GameName game = GameSltInfo::name;
    const auto mode = static_cast<GameMode>(event.index);
    if (mode != GameUnlockDefine::GAME_FREE_UNLOCK_MODE && !lobby.IsUnlocked(game)) {
        const Action onUnlocked{this, [this, mode] { LeaveForStages(mode); }};
        WindowManager::Open(WindowId::GAME_UNLOCK, game, onUnlocked, Action());
    } else if (lobby.GetUnlockCount(game, mode) > lobby.GetLevelInfo(mode, game).freeUnlock) {
        LeaveForStages(mode);
    } else {
        const Action onUnlocked{this, [this, mode] { OnModeUnlocked(mode); }};
        WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, game, mode, onUnlocked, Action());
    }
}

// While some stages of the mode remain closed, the stage list opens right away. When all are open,
// the row first plays its unlock animation with touch switched off, and the exit starts when that
// ends.
void GameModeWindow::OnModeUnlocked(GameMode mode) {
    LobbyModel& lobby = LobbyModel::inst();
    if (lobby.GetUnlockCount(GameSltInfo::name, mode) < lobby.GetLevelInfo(mode, GameName::DEF).stageNum)
        return LeaveForStages(mode);
    _frmGameMode->SetTouchable(false);
    Row* row = FindRow(GameSltInfo::name, mode);
    row->ctrlLockState->SetSelectedPage("justOpened");
    row->jiesuo->Play();
    TimeManager::Add(row->jiesuo->duration(), {this, [this, mode] { LeaveForStages(mode); }});
}

void GameModeWindow::LeaveForStages(GameMode mode) {
    // Detached and holding only the mode by value, because the window is already closed when this
    // runs.
    FadeOut(Detached{[mode] { LobbyUtils::OpenGameStage(mode, GameName::DEF); }});
}

void GameModeWindow::OnBackHandle() {
    FadeOut(&LobbyUtils::GoToLobby);
}

void GameModeWindow::OnBackMenuClick() {
    // A window on top, such as an unlock window, keeps this one from reacting too. An untouchable
    // frame means that an exit is running or about to start.
    if (_frmGameMode->touchable() && isTopWindow())
        OnBackHandle();
}

} // namespace mirvel
