/*
 * Creates the view that fits a link's kind and shows the link's state on it. UpdateDisplay sets
 * one controller for whether the link can be passed, one for how often it has been used, and one
 * for its direction. It can be called after every change of the stroke, since a direction that
 * stays the same starts no animation.
 */
#include "games/one_stroke/line/UILinkLine.h"

#include "UI/OneLine/ArrowLine.h"
#include "UI/OneLine/DoubleArrowLine.h"
#include "UI/OneLine/DoubleLinkLine.h"
#include "UI/OneLine/DynamicArrowLine.h"
#include "UI/OneLine/OneLineLine.h"

namespace mirvel::UI::OneLine {

using namespace one_stroke;

namespace {

constexpr float HALF_TURN = 180;
constexpr float TURN_SECONDS = 0.3f;

} // namespace

Owned<UILinkLine> UILinkLine::Create(LinkKind kind) {
    switch (kind) {
        case LinkKind::ARROW:
            return UIArrowLine::CreateInstance();
        case LinkKind::DYNAMIC_ARROW:
            return UIDynamicArrowLine::CreateInstance();
        case LinkKind::DOUBLE_ARROW:
            return UIDoubleArrowLine::CreateInstance();
        case LinkKind::DOUBLE:
            return UIDoubleLinkLine::CreateInstance();
        default:
            return UIOneLineLine::CreateInstance();
    }
}

void UILinkLine::UpdateDisplay(const Link& link) {
    ctrlPass->SetSelectedPage(link.HasNoLinkPath() ? "NO_PASS" : "PASS");
    // Page 0 stands for a link with MAX_LINK_COUNT passes left, and each pass fewer moves one page
    // on.
    ctrlLink->SetSelectedIndex(Link::MAX_LINK_COUNT - link.leftLinkCount());
    UpdateDirectionDisplay(link.isReversed());
}

void UILinkLine::UpdateDirectionDisplay(bool isReversed) {
    const std::string_view page = isReversed ? "REVERSE" : "ORIGN";
    // Each redraw of the stroke comes through here, and without this check it would start the turn
    // again on links that did not change.
    if (ctrlDirection->selectedPage() == page)
        return;
    ctrlDirection->SetSelectedPage(page);
    // An undo can turn the arrow back within the 0.3 seconds of the last turn, and two tweens
    // would then pull at the same head.
    _turning.Kill();
    _turning =
        GetChild("head")->TweenRotation(isReversed ? HALF_TURN : 0, {.seconds = TURN_SECONDS, .ease = Ease::BackOut});
}

} // namespace mirvel::UI::OneLine
