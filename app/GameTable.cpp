/*
 * Fills the game table and registers what belongs to the games. An entry ties one or more GameName
 * values to a start function, often with a dispose function beside it; the two colour-fill entries
 * give a type and a data loader instead. Between the entries stand the templates and effects which
 * the games' views need, and the scenes of the level editors. App::Register calls this last, so
 * the editor scenes follow the gate in the build order.
 */
#include "app/GameTable.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "games/colorfill/PathGameMain.h"
#include "games/colorfill/editor/ColorFillEditor.h"
#include "games/escape_moonie/EscapeManager.h"
#include "games/escape_moonie/MoonieManager.h"
#include "games/escape_moonie/editor/CreateMoonieLevel.h"
#include "games/escape_moonie/view/moonie/UIimaPlayer.h"
#include "games/grid_puzzles/FoldingBlocksManager.h"
#include "games/grid_puzzles/GearManager.h"
#include "games/grid_puzzles/IgnisManager.h"
#include "games/grid_puzzles/ShikakuGameManager.h"
#include "games/grid_puzzles/view/FoldingBlocksAssets.h"
#include "games/line_connect/FlowManager.h"
#include "games/line_connect/WeaveLineManager.h"
#include "games/line_connect/view/weave/LineShakeEffect.h"
#include "games/mazedash/MazeDashManager.h"
#include "games/mazedash/MazeMoreManager.h"
#include "games/mazedash/editor/MazeDashEditorManager.h"
#include "games/mazedash/view/MazeDashAssetModel.h"
#include "games/one_stroke/curve/CurveTemplates.h"
#include "games/one_stroke/curve/OneLineCurveManager.h"
#include "games/one_stroke/line/OneLineAsset.h"
#include "games/one_stroke/line/OneLineManager.h"
#include "games/plumber/PlumberInit.h"
#include "games/plumber/editor/PlmberEidtorInit.h"
#include "games/sudoku/SudokuInit.h"
#include "games/tangram_block/BlockManager.h"
#include "games/tangram_block/TangramManager.h"
#include "games/tangram_block/editor/TangramEditorManager.h"
#include "lobby/flow/GameManager.h"

namespace mirvel {
namespace {

// An editor's scene holds nothing but its start object.
template <class Start>
void RegisterEditor(const char* scene) {
    // The lambda captures nothing, since the start type comes from the template argument. The name
    // given here is what the --scene option accepts: "TangramEditor" passes through App::Start,
    // which builds the services first, and then this creates the one object.
    Scenes::Register(scene, [] { SceneObject::Create("Editor").Add<Start>(); });
}

} // namespace

void GameTable::Register() {
    GameManager& games = GameManager::inst();

    // Both names share one entry, so a change to OneLineManager::Start affects both games.
    games.Register({GameName::ONE_LINE, GameName::ONE_LINE_EXTEND}, &one_stroke::OneLineManager::Start);
    games.Register({GameName::ONE_LINE_CURVE}, &one_stroke::OneLineCurveManager::Init,
                   &one_stroke::OneLineCurveManager::Dispose);
    // Templates are registered here along with the table, once per process, and not each time a
    // game starts.
    one_stroke::OneLineAsset::RegisterTemplates();
    one_stroke::RegisterCurveTemplates();

    games.Register({GameName::MAZE_DASH}, &mazedash::MazeDashManager::Init, &mazedash::MazeDashManager::Dispose);
    // A manager of its own, not a variant of the maze game above; it is entered with a start
    // function and no dispose function.
    games.Register({GameName::MAZE_MORE}, &mazedash::MazeMoreManager::Init);
    mazedash::MazeDashAssetModel::RegisterEffects();
    RegisterEditor<mazedash::MazeDashEditorManager>("MazeDashEditor");
    // The template form of Register: the game is given as a type, and the function passed with it
    // is that type's LoadData.
    games.Register<colorfill::ColorFillMain>({GameName::COLOR_FILL}, &colorfill::ColorFillMain::LoadData);
    games.Register<colorfill::FillOneLineMain>({GameName::FILL_ONE_LINE}, &colorfill::FillOneLineMain::LoadData);
    RegisterEditor<colorfill::ColorFillEditor>("ColorFillEditor");

    games.Register({GameName::FLOW, GameName::FLOW_EXTEND}, &line_connect::FlowManager::Init,
                   &line_connect::FlowManager::Dispose);
    games.Register({GameName::SUDOKU}, &sudoku::SudokuInit::Start);
    games.Register({GameName::WEAVE_LINE}, &line_connect::WeaveLineManager::Init,
                   &line_connect::WeaveLineManager::Dispose);
    line_connect::LineShakeEffect::RegisterTemplate();

    games.Register({GameName::PLUMBER}, &plumber::PlumberInit::Start);
    // The scene is named "PlumberEditor" although the class is spelled differently; the scene name
    // is the one a user types.
    RegisterEditor<plumber::PlmberEidtorInit>("PlumberEditor");

    // Three names lead to the same manager, so its Init and Dispose serve all three games.
    games.Register({GameName::TANGRAM, GameName::TANGRAM_SHAPES, GameName::TANGRAM_CLASSIC},
                   &tangram::TangramManager::Init, &tangram::TangramManager::Dispose);
    RegisterEditor<tangram::TangramEditorManager>("TangramEditor");
    // Its header lies in the tangram_block folder, but the manager has its own namespace and
    // shares no entry with the tangram games.
    games.Register({GameName::BLOCK, GameName::TRIANGLE_BLOCK}, &block::BlockManager::Init,
                   &block::BlockManager::Dispose);
    games.Register({GameName::ESCAPE}, &escape::EscapeManager::Init, &escape::EscapeManager::Dispose);
    // Shares a source folder with the escape game above, yet has a separate manager, Init and
    // Dispose.
    games.Register({GameName::MOONIE}, &moonie::MoonieManager::Init, &moonie::MoonieManager::Dispose);
    UI::Moonie::UIimaPlayer::RegisterTrails();
    // Goes through its own Register function and not through RegisterEditor, so look there for
    // what this editor sets up.
    moonie::CreateMoonieLevel::Register();
    games.Register({GameName::FOLDING_BLOCKS}, &grid_puzzles::FoldingBlocksManager::Init,
                   &grid_puzzles::FoldingBlocksManager::Dispose);
    grid_puzzles::FoldingBlocksAssets::RegisterTemplate();
    games.Register({GameName::SHIKAKU}, &grid_puzzles::ShikakuGameManager::Init,
                   &grid_puzzles::ShikakuGameManager::Dispose);
    // This entry and the next take their managers from the same folder as the folding-block and
    // Shikaku games, but each has its own start and dispose pair.
    games.Register({GameName::GEAR}, &grid_puzzles::GearManager::Init, &grid_puzzles::GearManager::Dispose);
    games.Register({GameName::IGNIS}, &grid_puzzles::IgnisManager::Init, &grid_puzzles::IgnisManager::Dispose);
}

} // namespace mirvel
