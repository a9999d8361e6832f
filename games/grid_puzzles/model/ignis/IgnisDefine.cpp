/*
 * Looks up the guide text of a stage in a small table keyed by stage. Go by the key when editing:
 * the text numbers do not follow the stages, as IGNIS_5 belongs to 1_2 and IGNIS_2 to 2_34.
 */
#include "games/grid_puzzles/model/ignis/IgnisDefine.h"

#include "framework/text/GameText.h"
#include "games/grid_puzzles/model/PlayTypes.h"

namespace mirvel::grid_puzzles {

std::string IgnisDefine::GetGuideTip(GameMode gameMode, int gameLevel) {
    return StagePlace{gameMode, gameLevel}.TextIn({{"1_1", GameText::IGNIS_1},
                                                   {"2_34", GameText::IGNIS_2},
                                                   {"3_1", GameText::IGNIS_3},
                                                   {"3_3", GameText::IGNIS_4},
                                                   {"1_2", GameText::IGNIS_5},
                                                   {"1_3", GameText::IGNIS_6}});
}

} // namespace mirvel::grid_puzzles
