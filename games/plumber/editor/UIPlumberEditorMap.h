#pragma once

#include "UI/Plumber/PlumberEditorMap.h"

namespace mirvel::UI::Plumber {

class UIPipeNodeEditor;

// The editor's grid of cells. It keeps the size it was built with until it is built again.
class UIPlumberEditorMap : public UIPlumberEditorMapFields {
public:
    void Build(int mapLength);
    void ClearAllNodes();

    // Cells change places; their pipes are not mirrored.
    void MirrorLeftRight();
    void MirrorUpDown();

private:
    void OnMapItemRender(int index, Element& item);
    void SwapCells(int first, int second);
    UIPipeNodeEditor& Node(int index) const;

    int _length = 0;
};

} // namespace mirvel::UI::Plumber
