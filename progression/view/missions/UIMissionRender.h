#pragma once

#include "UI/Mission/MissionRender.h"
#include "progression/model/mission/MissionData.h"

namespace mirvel::UI::Mission {

// One mission: its current stage, the progress towards it, and its button. It keeps only the mission's id.
class UIMissionRender : public UIMissionRenderFields {
public:
    void SetMissionData(const MissionData& mission);

protected:
    void ConstructFromXML() override;

private:
    void OnRewardBtnClick();

    std::string _missionId;
};

} // namespace mirvel::UI::Mission
