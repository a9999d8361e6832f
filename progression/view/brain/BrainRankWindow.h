#pragma once

#include "framework/windows/WindowExtend.h"
#include "progression/model/brain/BrainModel.h"

namespace mirvel {

namespace UI::Brain {
class UIBrainRankRender;
class UIBrainRankRenders;
} // namespace UI::Brain

// The rank list of the current game's attribute. The player's row starts last and climbs to its place.
class BrainRankWindow : public WindowExtend {
public:
    BrainRankWindow() { modal = true; }

protected:
    void OnInit() override;

private:
    void InitRankList();
    void ShowRankUpEffect();
    void AppendClimb(Sequence& effect);
    void UpdateRankList();

    UI::Brain::UIBrainRankRenders* _frmRenders = nullptr;
    std::vector<UI::Brain::UIBrainRankRender*> _lstBrainRankRender;
    BrainRank _rank;
};

} // namespace mirvel
