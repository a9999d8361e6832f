#pragma once

#include "framework/windows/WindowExtend.h"
#include "progression/model/mission/MissionModel.h"

namespace mirvel {

namespace UI::Mission {
class UIMissionFrame;
}

// Lists the missions and claims their rewards. However many counts change in a frame, it redraws once.
class MissionWindow : public WindowExtend {
public:
    MissionWindow() { modal = true; }

protected:
    void OnInit() override;
    void OnUpdate() override;

private:
    void ListInTableOrder();
    void Refresh();
    void RenderMissionList(int index, Element& row);
    void OnAllRewardBtnClick();

    UI::Mission::UIMissionFrame* _frmMission = nullptr;
    MissionModel& _modelMission = MissionModel::inst();
    std::vector<const MissionData*> _lstShowMissionData; // The table is loaded once per process.
    bool _needRefreshMissionInfo = false;
};

} // namespace mirvel
