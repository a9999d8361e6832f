#pragma once

#include "games/colorfill/model/PathModel.h"
#include "ui/toolkit/controls/List.h"

namespace mirvel::colorfill {

// The cells of a board on their card: their layout, their animations and which of them a finger means.
// It does not paint them. The elements belong to the window's content; every cell has the transitions
// tFadeIn (appear), tGrow (just painted), zhengdong (wobble) and chongzhi (vanish for a reset).
class BoardView {
public:
    struct Layout {
        List* list = nullptr;
        Element* card = nullptr;   // A sibling of the list; both are anchored at their centres.
        Element* scaled = nullptr; // The list, or its parent.
        int cellSize = 0;
        float largestScale = 1;
    };

    BoardView(const Layout& layout, const PathModel& model);

    template <class View = Component>
    View& cell(int index) const {
        return *_layout.list->GetChildAt<View>(index);
    }
    // In root space.
    Vec2 CenterOf(int index) const;
    // Of the cells around `selected`, and itself, the one nearest to the finger. Holes do not count.
    std::optional<int> GetNearestGrid(const PointStruct& selected, Vec2 finger) const;

    // The cells appear one by one, within 0.8 s.
    void RandomFadeIn() const;
    // They vanish and appear again, within 1 s.
    void PlayResetFadeIn() const;
    void Play(int index, std::string_view transition, float delay = 0) const;
    void Stop(int index, std::string_view transition) const;
    // A wobble runs along the path, from its end to its start.
    void Shake4Snake(const PointPath& path) const;
    void CancleShake(const PointPath& path) const;
    void Pulse() const;

private:
    static void FadeInLater(Component& view);

    Layout _layout;
    const PathModel& _model;
};

} // namespace mirvel::colorfill
