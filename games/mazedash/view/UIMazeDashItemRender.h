#pragma once

#include "UI/MazeDash/MazeDashItemRender.h"
#include "games/mazedash/model/data/MazeDashConfigData.h"

namespace mirvel::UI::MazeDash {

// An item on the board, or on the editor's palette.
class UIMazeDashItemRender : public UIMazeDashItemRenderFields {
public:
    // Shows it whole and at rest, also when it was in the middle of disappearing.
    void ShowKind(const mazedash::MazeDashItemData& kind);
    // Turns the arrow; other kinds have no heading.
    void Point(std::optional<mazedash::MazeDashDirection> heading);

    void Idle(const mazedash::MazeDashItemData& kind);
    // Goes with the kind's effect and sound, once: asked again while its transition runs, it does nothing.
    void Disappear(const mazedash::MazeDashItemData& kind);
};

} // namespace mirvel::UI::MazeDash
