#pragma once

#include "framework/windows/WindowExtend.h"
#include "games/tangram_block/model/tangram/TangramModel.h"

namespace mirvel::UI::Tangram {
class UITangramEditorFrame;
}

namespace mirvel::tangram {

// Loads a stage of the tangram packs into the model, or starts an empty one, and saves it as a file of its own.
// It neither draws nor edits pieces. A click does nothing while a number that it needs is not one.
class TangramEditorWindow : public WindowExtend {
public:
    TangramEditorWindow();

protected:
    void OnInit() override;

private:
    void OnConfirmClick();
    void OnSaveLevelDataClick();
    void StartEmptyStage(int mode, int level);
    void RandomHandle();
    void ShowLoaded();

    TangramModel& _modelTangram = TangramModel::inst();
    UI::Tangram::UITangramEditorFrame* _frmTangramEditor = nullptr;
};

} // namespace mirvel::tangram
