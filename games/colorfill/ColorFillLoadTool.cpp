#include "games/colorfill/ColorFillLoadTool.h"

#include "games/colorfill/model/stage/LevelFormat.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/play/LoadStage.h"

namespace mirvel::colorfill {

void ColorFillLoadTool::LoadLevelData(GameMode mode, int level, const Callback<void(const LevelData&)>& callBack,
                                      GameName gameName) {
    const auto parse = [&](const std::string& text) { return ParseLevel(text, LevelOf(mode), level); };
    if (const auto data = LoadStage<LevelData>(gameName, mode, level, parse))
        callBack(*data);
}

} // namespace mirvel::colorfill
