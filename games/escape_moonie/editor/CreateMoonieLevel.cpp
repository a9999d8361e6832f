/*
 * Runs the level maker: clicks become edits of one MoonieDraft, and the draft is painted back onto
 * a grid of cell buttons. A new or loaded lattice goes through CreateMap, which replaces the draft
 * and the buttons together; after that, edits and searches change the draft and RefreshCells
 * recolours the buttons. Saving writes the result of a search, so a level has to be searched
 * before it can be saved. Results and refusals appear in TextLog.
 */
#include "games/escape_moonie/editor/CreateMoonieLevel.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "framework/editing/EditorFiles.h"
#include "games/escape_moonie/model/moonie/MoonieFiles.h"

namespace mirvel::moonie {
namespace {

constexpr int MAP_WIDTH = 980;
constexpr float FIRST_ROW_Y = 860;

constexpr Color CAN_WALK = Color::Bytes(188, 188, 188);
constexpr Color NO_WALK = Color::White();
constexpr Color HINT_NO_WALK = Color::Bytes(100, 100, 100);
constexpr Color START = Color::Bytes(255, 0, 0);

constexpr const char* ENTER_SIZE = "输入宽高，创建地图";
constexpr const char* MAP_CREATED = "创建地图完成，可以布置关卡";
constexpr const char* SEARCHING = "运算中";
constexpr const char* NO_START = "没有设置起点";
constexpr const char* PASSABLE = "可过关卡";
constexpr const char* IMPASSABLE = "不可过关卡";
constexpr const char* NO_NAME = "没有关卡名字";
constexpr const char* SEARCH_FIRST = "先进行运算，再保存关卡";
constexpr const char* ENTER_LEVEL = "宽=章节，高=关卡，输入章节和关卡";
constexpr const char* NO_SUCH_LEVEL = "没有这个关卡";

Color ColorOf(const MoonieDraft& draft, IVec2 cell) {
    // The first match wins: an unreachable cell is dark grey whatever else it holds, and the start
    // is tested before the floor so that it shows red.
    if (draft.IsUnreachable(cell))
        return HINT_NO_WALK;
    if (draft.lattice().At(cell) == LatticeType::PLAYER_POS)
        return START;
    return draft.lattice().IsFloor(cell) ? CAN_WALK : NO_WALK;
}

} // namespace

void CreateMoonieLevel::CreateLevels() {
    MoonieFiles::ConvertTileMaps();
}

void CreateMoonieLevel::OnStart() {
    FindPathBtn->onClick.Add({this, &CreateMoonieLevel::OnClickButtonFindPath});
    SaveLevelBtn->onClick.Add({this, &CreateMoonieLevel::OnClickButtonSaveLevel});
    SetPlayerBtn->onClick.Add({this, &CreateMoonieLevel::OnClickButtonSetPlayer});
    LoadLevelBtn->onClick.Add({this, &CreateMoonieLevel::OnClickButtonLoadLevel});
    CreateMapBtn->onClick.Add({this, &CreateMoonieLevel::OnClickButtonCreateMap});
    TextLog->text = ENTER_SIZE;
}

std::optional<IVec2> CreateMoonieLevel::ReadFields(const char* whenEmpty) {
    const std::optional<int> x = ParseInt(Field_X->text);
    const std::optional<int> y = ParseInt(Field_Y->text);
    // Only two whole numbers pass. If a field is empty the caller's prompt is shown, even when the
    // other holds letters; if both are filled, the text is refused and logged.
    if (x && y)
        return IVec2(*x, *y);
    if (Field_X->text.empty() || Field_Y->text.empty())
        TextLog->text = whenEmpty;
    else
        Refuse(fmt::format("\"{}\" and \"{}\" must be whole numbers", Field_X->text, Field_Y->text));
    return std::nullopt;
}

void CreateMoonieLevel::Refuse(const std::string& reason) {
    Log::Error("@CreateMoonieLevel {}", reason);
    TextLog->text = reason;
}

void CreateMoonieLevel::OnClickButtonCreateMap() {
    const std::optional<IVec2> size = ReadFields(ENTER_SIZE);
    if (!size)
        return;
    if (std::min(size->x, size->y) < MoonieLevelData::MIN_SIDE ||
        std::max(size->x, size->y) > MoonieLevelData::MAX_SIDE)
        return Refuse(fmt::format("a side has {} to {} cells", MoonieLevelData::MIN_SIDE, MoonieLevelData::MAX_SIDE));
    CreateMap(MoonieDraft(*size));
}

void CreateMoonieLevel::CreateMap(MoonieDraft draft) {
    _draft = std::move(draft);
    SetMapBG->object().SetActive(false);
    for (const widgets::Button* old : std::exchange(_mapData, {}))
        old->object().Destroy();

    const MoonieLattice& lattice = _draft.lattice();
    // Whole-unit cells that together fit MAP_WIDTH. Ten columns give 98, with centres from 49 -
    // 490 = -441 to 441; nine give 108, as 980 / 9 is rounded down.
    const float size = std::floor(static_cast<float>(MAP_WIDTH) / lattice.size().x);
    const Vec2 first{size / 2 - lattice.size().x * size / 2, FIRST_ROW_Y};
    for (const IVec2 cell : lattice.Cells()) {
        SceneObject& object = Template::Load(CELL_TEMPLATE)->Instantiate(&MapPar->object());
        object.name = fmt::format("{}_{}", cell.x, cell.y);
        widgets::Button* button = _mapData.emplace_back(object.Get<widgets::Button>());
        button->Place({.position = first + Vec2(cell.x, -cell.y) * size, .size = Vec2(size)});
        // Border cells take no clicks, so the outer ring cannot be edited here.
        button->takesPointer = lattice.IsInner(cell);
        button->onClick.Add({this, [this, cell] { OnClickML(cell); }});
    }
    FitMap(size);
    RefreshCells();
    TextLog->text = MAP_CREATED;
}

// Centres the lattice in its room, and shrinks a tall one so that it stays clear of the controls.
void CreateMoonieLevel::FitMap(float cellSize) {
    const float rows = static_cast<float>(_draft.lattice().size().y);
    const float room = MapPar->object().parent()->Get<widgets::Widget>()->size.y;
    // Ten columns and 20 rows are 1960 high, which a room of 1260 scales to about 0.64. A lattice
    // that fits keeps 1, so nothing is enlarged.
    const float scale = std::min(1.0f, room / (rows * cellSize));
    MapPar->object().localScale = Vec2(scale);
    // Row centres run down from FIRST_ROW_Y, so 12 rows of 98 have their middle at 860 - 539 = 321
    // and the parent moves by -321. The offset is scaled too, because the cells' positions are.
    MapPar->object().localPosition.y = ((rows - 1) * cellSize / 2 - FIRST_ROW_Y) * scale;
}

void CreateMoonieLevel::RefreshCells() {
    // Relies on _mapData holding the buttons in the order of Cells(), as CreateMap fills it.
    for (size_t index = 0; const IVec2 cell : _draft.lattice().Cells())
        _mapData[index++]->color = ColorOf(_draft, cell);
}

void CreateMoonieLevel::OnClickML(IVec2 cell) {
    if (_onSetPlayerState)
        _draft.ToggleStart(cell);
    else
        _draft.ToggleWall(cell);
    RefreshCells();
}

void CreateMoonieLevel::OnClickButtonSetPlayer() {
    // The mode stays on until the button is pressed again; meanwhile clicks on cells go to
    // ToggleStart, and the button is red.
    _onSetPlayerState = !_onSetPlayerState;
    SetPlayerBtn->color = _onSetPlayerState ? START : Color::White();
}

void CreateMoonieLevel::OnClickButtonFindPath() {
    _draft.ForgetSearch();
    RefreshCells();
    TextLog->text = SEARCHING;
    StartRoutine(this, HintStart());
}

// The frame in between shows that a search is running.
Routine CreateMoonieLevel::HintStart() {
    co_await NextFrame();
    using enum MoonieDraft::Outcome;
    const MoonieDraft::Outcome outcome = _draft.Search();
    TextLog->text = outcome == NoStart ? NO_START : outcome == Passable ? PASSABLE : IMPASSABLE;
    RefreshCells();
}

void CreateMoonieLevel::OnClickButtonSaveLevel() {
    // The last branch dereferences searched(), so the test for it has to come before.
    if (LevelName->text.empty())
        TextLog->text = NO_NAME;
    else if (!_draft.searched())
        TextLog->text = SEARCH_FIRST;
    else
        TextLog->text = EditorFiles::Outcome(MoonieFiles::Save(LevelName->text, *_draft.searched()));
}

void CreateMoonieLevel::OnClickButtonLoadLevel() {
    const std::optional<IVec2> id = ReadFields(ENTER_LEVEL);
    if (!id)
        return;
    const std::string name = fmt::format("{}_{}", id->x, id->y);
    const std::optional<std::string> text = MoonieFiles::Read(name);
    if (!text)
        TextLog->text = NO_SUCH_LEVEL;
    else if (const Result<MoonieLevelData> level = MoonieLevelData::Parse(*text))
        CreateMap(MoonieDraft(level->levelData));
    else
        Refuse(fmt::format("bad level {}: {}", name, level.error()));
}

} // namespace mirvel::moonie
