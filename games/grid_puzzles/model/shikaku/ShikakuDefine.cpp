/*
 * Looks up the tip text of a stage in a small table keyed by stage. The text numbers follow the
 * order of the stages but skip some, so SHIKAKU_4 belongs to 1_5, and 1_4 has no text.
 */
#include "games/grid_puzzles/model/shikaku/ShikakuDefine.h"

#include "framework/text/GameText.h"
#include "games/grid_puzzles/model/PlayTypes.h"

namespace mirvel::grid_puzzles {

std::string ShikakuDefine::GetTipText(GameMode gameMode, int gameLevel) {
    return StagePlace{gameMode, gameLevel}.TextIn({{"1_1", GameText::SHIKAKU_1},
                                                   {"1_2", GameText::SHIKAKU_2},
                                                   {"1_3", GameText::SHIKAKU_3},
                                                   {"1_5", GameText::SHIKAKU_4},
                                                   {"1_10", GameText::SHIKAKU_5},
                                                   {"1_11", GameText::SHIKAKU_6}});
}

} // namespace mirvel::grid_puzzles
