#include "lobby/lists/UIStageListHolder.h"

#include "framework/sound/SoundTool.h"
#include "lobby/lists/UIStageListRender.h"
#include "lobby/model/GameSltInfo.h"

namespace mirvel::UI::Lobby {

void UIStageListHolder::InitLevels(int maxLevels, DelegateDef::calleeInt2Void callee) {
    _maxIndex = maxLevels - 1;
    OnSelectChange = std::move(callee);
    lstStage->SetNumItems(1);
    TurnPage(GameSltInfo::mode == GameMode::DEF ? 0 : ToInt(GameSltInfo::mode), false);
}

void UIStageListHolder::TurnPage(int idx, bool ani) {
    idx = std::clamp(idx, 0, std::max(_maxIndex, 0));
    if (idx == _curIndex)
        return;
    _curIndex = idx;
    lstStage->GetChildAt<UIStageListRender>(0)->InitInfo(static_cast<GameMode>(idx));
    if (ani)
        SoundTool::inst().PlaySoundEffect("Sound/ui_stagechange");
    OnSelectChange(idx);
}

} // namespace mirvel::UI::Lobby
