#pragma once

#include "engine/core/Result.h"
#include "framework/windows/WindowExtend.h"
#include "games/mazedash/model/data/MazeDashLevelData.h"

namespace mirvel::UI::MazeDash {
class UIMazeDashEditorFrame;
}

namespace mirvel::mazedash {

// What a click on the board does.
enum class EditorState {
    ADD_DECORATION,
    DELETE_DECORATION,
    SET_MAP,
    ADD_ITEM,
    DELETE_ITEM,
    ADD_ITEM_RELATION,
    DELETE_ITEM_RELATION,
    SET_PLAYER_COLOR,
    SET_PLAYER
};

// The level editor's screen. It edits the model's stage, from the first one that is opened on.
class MazeDashEditorWindow : public WindowExtend {
public:
    MazeDashEditorWindow() { fitType = FitScreen::FullScreen; }

protected:
    void OnInit() override;

private:
    void InitView();
    void InitControl();

    void OnConfirm();
    Result<MazeDashLevelData> OpenTypedLevel() const;
    void Select(EditorState state, int index, const std::string& status);
    void OnItemEntryClick(UIEvent& event);
    void OnCellClick(UIEvent& event);
    void OnRelationClick(int cell);
    void OnSaveLevel();
    void OnGenerateAnswer();
    void OnGenerateAllAnswer();

    void RefreshView();
    void DrawRelation(int from, int to);
    void Say(const std::string& status);

    UI::MazeDash::UIMazeDashEditorFrame* _frmMazeDashEditor = nullptr;
    std::vector<Element*> _boardViews; // Items, players and relation lines.
    bool _hasLevel = false;
    EditorState _editorState = EditorState::SET_MAP;
    int _selectIndex = 0;                                    // A list's entry or a cell; -1 for none.
    MazeDashDirection _direction = MazeDashDirection::RIGHT; // Of the next arrow.
};

} // namespace mirvel::mazedash
