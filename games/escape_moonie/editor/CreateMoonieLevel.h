#pragma once

#include "engine/loop/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "games/escape_moonie/model/moonie/MoonieDraft.h"

namespace mirvel::moonie {

// The developers' level maker, a scene of engine widgets: size a lattice, click walls and a start into it, search
// for a path and save. It owns the draft; the scene owns the widgets.
class CreateMoonieLevel : public Behaviour {
public:
    static constexpr const char* SCENE = "CreateMoonieLevel";
    static constexpr const char* CELL_TEMPLATE = "Prefabs/Moonie/Mapl";

    // The scene and the template of a cell.
    static void Register();

    // Converts the tile maps. It has no button.
    static void CreateLevels();

    widgets::Button* FindPathBtn = nullptr;
    widgets::Button* SaveLevelBtn = nullptr;
    widgets::Button* CreateMapBtn = nullptr;
    widgets::Button* LoadLevelBtn = nullptr;
    widgets::Button* SetPlayerBtn = nullptr;
    widgets::InputField* Field_X = nullptr;
    widgets::InputField* Field_Y = nullptr;
    widgets::InputField* LevelName = nullptr;
    widgets::Widget* MapPar = nullptr; // Its parent is the room that the lattice has.
    widgets::Widget* SetMapBG = nullptr;
    widgets::Text* TextLog = nullptr;

protected:
    void OnStart() override;

private:
    void OnClickButtonCreateMap();
    void OnClickButtonSetPlayer();
    void OnClickButtonFindPath();
    void OnClickButtonSaveLevel();
    void OnClickButtonLoadLevel();
    void OnClickML(IVec2 cell);

    // None, with the reason shown, unless both fields hold whole numbers.
    std::optional<IVec2> ReadFields(const char* whenEmpty);
    void Refuse(const std::string& reason);
    void CreateMap(MoonieDraft draft);
    void FitMap(float cellSize);
    void RefreshCells();
    Routine HintStart();

    MoonieDraft _draft;
    std::vector<widgets::Button*> _mapData;
    bool _onSetPlayerState = false;
};

} // namespace mirvel::moonie
