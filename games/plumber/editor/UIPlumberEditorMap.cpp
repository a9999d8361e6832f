/*
 * Lays the board out as a square list of cell views and keeps them in step with the editor model.
 * Build fixes the length, and the list then has each cell take its index and show its pipes.
 * Mirroring swaps pairs of cells by index, using the built length and not the model's present one.
 */
#include "games/plumber/editor/UIPlumberEditorMap.h"

#include "games/plumber/editor/UIPipeNodeEditor.h"
#include "games/plumber/model/editor/PlumberEditorTool.h"

namespace mirvel::UI::Plumber {

void UIPlumberEditorMap::Build(int mapLength) {
    _length = mapLength;
    // A size without a page of its own gets the first, "def".
    ctrlMapScale->SetSelectedPage(std::to_string(mapLength));
    // The renderer has to be in place before the item count is set, since that is what makes the
    // list fill its cells.
    lstMap->itemRenderer = {this, &UIPlumberEditorMap::OnMapItemRender};
    lstMap->SetColumnCount(mapLength);
    lstMap->SetNumItems(mapLength * mapLength);
}

void UIPlumberEditorMap::OnMapItemRender(int index, Element& item) {
    auto* node = item.As<UIPipeNodeEditor>();
    node->SetIndex(index);
    node->InitPipeUI();
}

void UIPlumberEditorMap::ClearAllNodes() {
    for (int index = 0; index < lstMap->numItems(); ++index)
        Node(index).ClearNode();
}

void UIPlumberEditorMap::MirrorLeftRight() {
    for (int row = 0; row < _length; ++row) {
        // Half the width is enough, as a full pass would swap each pair back. With length 5,
        // columns 0 and 1 trade with 4 and 3, and column 2 stays.
        for (int column = 0; column < _length / 2; ++column)
            SwapCells(row * _length + column, row * _length + _length - 1 - column);
    }
}

void UIPlumberEditorMap::MirrorUpDown() {
    for (int column = 0; column < _length; ++column) {
        for (int row = 0; row < _length / 2; ++row)
            SwapCells(row * _length + column, (_length - 1 - row) * _length + column);
    }
}

void UIPlumberEditorMap::SwapCells(int first, int second) {
    // The model comes first, because InitPipeUI shows what the board then holds.
    plumber::PlumberEditorTool::inst().SwapPipeModelIndex(first, second);
    Node(first).InitPipeUI();
    Node(second).InitPipeUI();
}

UIPipeNodeEditor& UIPlumberEditorMap::Node(int index) const {
    return *lstMap->GetChildAt<UIPipeNodeEditor>(index);
}

} // namespace mirvel::UI::Plumber
