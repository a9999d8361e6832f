/*
 * Turns clicks on the lists, the buttons and the board into changes of the stage that
 * MazeDashModel holds. A click on a list or button mostly just stores a state and an index through
 * Select; the next click on the board applies them in OnCellClick, which then redraws everything
 * through RefreshView. Until OnConfirm has succeeded once, _hasLevel keeps board clicks, saving
 * and the single answer search without effect.
 */
#include "games/mazedash/editor/MazeDashEditorWindow.h"

#include "UI/MazeDash/MazeDashEditorFrame.h"
#include "UI/MazeDash/MazeDashEditorMapRender.h"
#include "UI/MazeDash/MazeDashEditorPlayerRender.h"
#include "engine/core/Format.h"
#include "games/mazedash/model/MazeDashEditTool.h"
#include "games/mazedash/model/MazeDashFiles.h"
#include "games/mazedash/model/MazeDashModel.h"
#include "games/mazedash/view/UIMazeDashItemRender.h"
#include "lobby/model/LobbyModel.h"

namespace mirvel::mazedash {
namespace {

using namespace UI::MazeDash;
using enum EditorState;

// Has to equal the index that a button's click event carries, since that index is stored as it
// comes and OnRelationClick compares it with this value.
constexpr int NO_SELECTION = -1;
constexpr const char* EDITING_MAP = "当前正在编辑地图";

MazeDashLevelData& Stage() {
    return MazeDashModel::inst().levelData;
}

const MazeDashConfigData& Config() {
    return MazeDashModel::inst().configData;
}

// The index is a position in the dictionary, not an item id. InitView fills lstItem in the same
// order, so a clicked entry leads back to its kind.
const MazeDashItemData& KindOfEntry(int index) {
    return Config().dicItemData.begin()[index].second;
}

template <class Item, class Render>
void Fill(List& list, size_t count, Render render) {
    // The entries have to exist before they can be fetched. All of them are rendered again, since
    // RefreshView refills lists that still show the previous state.
    list.SetNumItems(static_cast<int>(count));
    for (int index = 0; index < list.numItems(); ++index)
        render(*list.GetChildAt<Item>(index), index);
}

} // namespace

void MazeDashEditorWindow::OnInit() {
    WindowExtend::OnInit();
    // Set before the two calls below, which both go through this pointer. The model's
    // configuration must be loaded by now, because the item and colour lists are filled just once.
    _frmMazeDashEditor = content<UIMazeDashEditorFrame>();
    InitView();
    InitControl();
}

void MazeDashEditorWindow::InitView() {
    UIMazeDashEditorFrame& frame = *_frmMazeDashEditor;
    // One entry for each map state, so an entry's index is also the number that OnCellClick casts
    // back to a state.
    Fill<UIMazeDashEditorMapRender>(*frame.lstMap, EnumValues<MazeDashMapState>().size(),
                                    [](auto& tile, int state) { tile.ctrlCanMove->SetSelectedIndex(state); });
    Fill<UIMazeDashItemRender>(*frame.lstItem, Config().dicItemData.size(),
                               [](auto& item, int index) { item.ShowKind(KindOfEntry(index)); });
    Fill<UIMazeDashPlayerBody>(*frame.lstPlayerColor, Config().colorCount,
                               [](auto& body, int color) { body.ctrlColor->SetSelectedIndex(color); });
}

void MazeDashEditorWindow::InitControl() {
    UIMazeDashEditorFrame& frame = *_frmMazeDashEditor;
    // A button's click carries no index, which leaves nothing selected.
    const auto selects = [this](EditorState state, const char* status) {
        return UISignal::Listener(this, [this, state, status](UIEvent& event) { Select(state, event.index, status); });
    };
    frame.lstMap->onClickItem.Add(selects(SET_MAP, EDITING_MAP));
    frame.lstItem->onClickItem.Add({this, &MazeDashEditorWindow::OnItemEntryClick});
    frame.lstPlayer->onClickItem.Add(selects(SET_PLAYER, "当前正在设置玩家"));
    frame.lstPlayerColor->onClickItem.Add(selects(SET_PLAYER_COLOR, "当前正在设置玩家颜色"));
    // Runs after the listener above has stored the colour, and applies it without a click on the
    // board. In the other order, a click on colour 3 while painting the map would change cell 3.
    frame.lstPlayerColor->onClickItem.Add({this, &MazeDashEditorWindow::OnCellClick});
    frame.btnDeleteItem->onClick.Add(selects(DELETE_ITEM, "当前正在删除物品"));
    frame.btnAddItemRelation->onClick.Add(selects(ADD_ITEM_RELATION, "当前正在添加物品关联"));
    frame.btnDeleteItemRelation->onClick.Add(selects(DELETE_ITEM_RELATION, "当前正在删除物品关联"));

    frame.frmContent->frmPlay->lstMap->onClickItem.Add({this, &MazeDashEditorWindow::OnCellClick});
    frame.btnConfirm->onClick.Add({this, &MazeDashEditorWindow::OnConfirm});
    frame.btnSaveLevel->onClick.Add({this, &MazeDashEditorWindow::OnSaveLevel});
    frame.btnGenerateAnswer->onClick.Add({this, &MazeDashEditorWindow::OnGenerateAnswer});
    frame.btnGenerateAllAnswer->onClick.Add({this, &MazeDashEditorWindow::OnGenerateAllAnswer});
}

void MazeDashEditorWindow::OnConfirm() {
    Result<MazeDashLevelData> stage = OpenTypedLevel();
    if (!stage) {
        Log::Warning("@MazeDashEditorWindow {}", stage.error());
        return Say(stage.error());
    }
    Stage() = std::move(*stage);
    _hasLevel = true;
    RefreshView();
    // The old selection may name a player or a cell that the new stage lacks, so editing starts
    // over with painting passable floor.
    Select(SET_MAP, ToInt(MazeDashMapState::CAN_PASS), EDITING_MAP);
}

Result<MazeDashLevelData> MazeDashEditorWindow::OpenTypedLevel() const {
    const UIMazeDashEditorFrame& frame = *_frmMazeDashEditor;
    const auto mode = ParseInt(frame.txtMode->text());
    const auto level = ParseInt(frame.txtLevel->text());
    if (!mode || !level)
        return Fail("mode and stage must be numbers");
    // An existing file wins over the typed size. If it cannot be read, its error is returned
    // instead of a blank stage that a save would write over it.
    if (MazeDashFiles::HasLevelFile(*mode, *level))
        return MazeDashFiles::ReadLevelData(*mode, *level, Config());
    const auto rows = ParseInt(frame.txtRowCount->text());
    const auto columns = ParseInt(frame.txtColCount->text());
    const auto players = ParseInt(frame.txtPlayerCount->text());
    if (!rows || !columns || !players)
        return Fail("rows, columns and players must be numbers");
    return MazeDashEditTool::NewLevel(*mode, *level, {*rows, *columns, *players});
}

void MazeDashEditorWindow::Select(EditorState state, int index, const std::string& status) {
    _editorState = state;
    _selectIndex = index;
    Say(status);
}

void MazeDashEditorWindow::OnItemEntryClick(UIEvent& event) {
    // A second click on the selected arrow turns it to the next direction, and the last wraps
    // round to the first: with four directions, 3 becomes (3 + 1) % 4 = 0. The first click keeps
    // the direction last used.
    if (_editorState == ADD_ITEM && _selectIndex == event.index &&
        KindOfEntry(event.index).Is(MazeDashItemKind::DIRECTION)) {
        _direction = ALL_DIRECTIONS[(ToInt(_direction) + 1) % ALL_DIRECTIONS.size()];
        event.target->As<UIMazeDashItemRender>()->Point(_direction);
    }
    Select(ADD_ITEM, event.index, "当前正在添加物品");
}

void MazeDashEditorWindow::OnCellClick(UIEvent& event) {
    // Before a level is opened, the indexes below could point into empty lists.
    if (!_hasLevel)
        return;
    const int cell = event.index;
    switch (_editorState) {
        case SET_MAP:
            Stage().lstMapData[cell] = static_cast<MazeDashMapState>(_selectIndex);
            break;
        case ADD_ITEM:
            MazeDashEditTool::PlaceItem(Stage(), cell, KindOfEntry(_selectIndex), _direction);
            break;
        case DELETE_ITEM:
            Stage().dicItemData.Erase(cell);
            break;
        case ADD_ITEM_RELATION:
        case DELETE_ITEM_RELATION:
            OnRelationClick(cell);
            break;
        case SET_PLAYER_COLOR:
            Stage().playerColorIndex = _selectIndex;
            break;
        case SET_PLAYER:
            Stage().lstPlayerData[_selectIndex].initIndex = cell;
            break;
        case ADD_DECORATION:
        case DELETE_DECORATION:
            break;
    }
    RefreshView();
}

void MazeDashEditorWindow::OnRelationClick(int cell) {
    // The first of two clicks just remembers its cell. With 4 remembered, a click on 9 links or
    // unlinks 4 and 9, then clears the selection but keeps the state, so the next pair can follow
    // at once.
    if (_selectIndex == NO_SELECTION)
        return Select(_editorState, cell, fmt::format("选中了{}", cell));
    const bool relating = _editorState == ADD_ITEM_RELATION;
    (relating ? MazeDashEditTool::Relate : MazeDashEditTool::Unrelate)(Stage(), _selectIndex, cell);
    Select(_editorState, NO_SELECTION,
           fmt::format("{}{}-{}", relating ? "关联成功：" : "解除关联成功：", _selectIndex, cell));
}

void MazeDashEditorWindow::OnSaveLevel() {
    if (!_hasLevel)
        return;
    // Links between locks and keys are completed before writing, so they need not be drawn by
    // hand; the redraw shows the added ones.
    MazeDashEditTool::RelateAllLockAndKey(Stage(), Config());
    RefreshView();
    const Result<> saved = MazeDashFiles::SaveLevelData(Stage());
    if (!saved)
        Log::Error("@MazeDashEditorWindow {}", saved.error());
    Say(saved ? fmt::format("关卡{}保存成功！", Stage().Key()) : saved.error());
}

void MazeDashEditorWindow::OnGenerateAnswer() {
    // The answer goes into the model's stage and reaches the file with the next save.
    if (_hasLevel)
        Say(MazeDashEditTool::GenerateAnswer() ? "生成答案成功！" : "生成答案失败！");
}

void MazeDashEditorWindow::OnGenerateAllAnswer() {
    // The position in this list becomes the mode number, counted from 1, so the modes must come in
    // that order.
    std::vector<int> stageCounts;
    for (const LevelInfo& mode : LobbyModel::inst().GetGameBrief(GameName::MAZE_DASH).arrInfos)
        stageCounts.push_back(mode.stageNum);
    // The search runs each file through the model; the stage on the screen must not become the last of them.
    MazeDashLevelData edited = Stage();
    const int failures = MazeDashEditTool::GenerateAllAnswers(stageCounts);
    Stage() = std::move(edited);
    Say(Format("生成完毕，{0}个关卡生成失败！", failures));
}

void MazeDashEditorWindow::RefreshView() {
    UIMazeDashEditorFrame& frame = *_frmMazeDashEditor;
    UIMazeDashPlayFrame& board = *frame.frmContent->frmPlay;
    const MazeDashLevelData& stage = Stage();
    frame.txtCurrLevel->SetText(stage.Key());
    Fill<UIMazeDashEditorPlayerRender>(*frame.lstPlayer, stage.lstPlayerData.size(), [&](auto& entry, int) {
        entry.frmBody->ctrlColor->SetSelectedIndex(stage.playerColorIndex);
    });
    board.SetBoard(stage.cellCount(), stage.colCount);
    Fill<UIMazeDashEditorMapRender>(*board.lstMap, stage.cellCount(), [&](auto& tile, int cell) {
        // Picks the page by the state's name, so the tile's page names must match the enum's,
        // while the palette in InitView goes by index.
        tile.ctrlCanMove->SetSelectedPage(EnumName(stage.lstMapData[cell]));
    });

    // Empties the member before disposing of the old views, so it never holds a pointer to a view
    // that is gone.
    for (Element* view : std::exchange(_boardViews, {}))
        view->Dispose();
    for (const auto& [cell, item] : stage.dicItemData) {
        auto* view = board.Put(UIMazeDashItemRender::CreateInstance(), cell, board.graphItemLayer);
        view->ShowKind(*stage.KindAt(cell, Config()));
        view->Point(stage.ArrowAt(cell, Config()));
        _boardViews.push_back(view);
    }
    for (const MazeDashLevelPlayerData& player : stage.lstPlayerData) {
        auto* view = board.Put(UIMazeDashPlayerBody::CreateInstance(), player.initIndex, board.graphPlayerLayer);
        view->ctrlColor->SetSelectedIndex(stage.playerColorIndex);
        _boardViews.push_back(view);
    }
    // A pair related both ways is listed under each of its cells, so its line is drawn twice, once
    // from either end.
    for (const auto& [cell, related] : stage.dicPosRelation) {
        for (const int other : related)
            DrawRelation(cell, other);
    }
}

void MazeDashEditorWindow::DrawRelation(int from, int to) {
    UIMazeDashPlayFrame& board = *_frmMazeDashEditor->frmContent->frmPlay;
    Graph* line = board.Add<Graph>();
    line->DrawLine({board.CenterOf(from), board.CenterOf(to)}, "red", 1);
    _boardViews.push_back(line);
}

void MazeDashEditorWindow::Say(const std::string& status) {
    _frmMazeDashEditor->txtEditorState->SetText(status);
}

} // namespace mirvel::mazedash
