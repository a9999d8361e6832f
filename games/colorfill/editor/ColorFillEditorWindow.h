#pragma once

#include "framework/windows/WindowExtend.h"
#include "games/colorfill/model/editor/LevelSketch.h"

namespace mirvel::UI::ColorFill {
class UIColorFillEditor;
}

namespace mirvel {
class Button;
}

namespace mirvel::colorfill {

// The level editor's screen. It owns the sketch, hands it brushes and touches, and loads and saves it.
class ColorFillEditorWindow : public WindowExtend {
protected:
    void OnInit() override;

private:
    void WireColors();
    void WireMarks();
    void WireNumbers();
    void SelectBrush(Button& button, BrushState brush, ColorType colour);

    // Another level or stage is opened; else another size starts an empty board.
    void OnLoadHandle();
    // The designer's saved file comes first, then the packs; a number that neither holds starts an empty board.
    void OpenLevel(int level, int stage, int columns, int rows);
    void OnDataLoadComplete(const LevelData& level);
    // The numbers and the board of the edited level.
    void ShowLevel();
    void OnSaveHandle();
    void Refuse(const std::string& reason);
    void ShowTip(const std::string& text, const char* colour);

    void InitList();
    void RenderColorGrid(int index, Element& view);
    void DrawAllGridColor();

    LevelSketch _sketch;
    UI::ColorFill::UIColorFillEditor* _frmColorFill = nullptr;
    Button* _selectedBrush = nullptr;
};

} // namespace mirvel::colorfill
