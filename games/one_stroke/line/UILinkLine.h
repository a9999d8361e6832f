#pragma once

#include "UI/OneLine/LinkLine.h"
#include "games/one_stroke/model/line/Link.h"

namespace mirvel::UI::OneLine {

// The picture of one link. The five kinds differ in their art alone, which follows this class's controllers.
class UILinkLine : public UILinkLineFields {
public:
    static Owned<UILinkLine> Create(one_stroke::LinkKind kind);

    void UpdateDisplay(const one_stroke::Link& link);

private:
    void UpdateDirectionDisplay(bool isReversed);

    Tween _turning;
};

} // namespace mirvel::UI::OneLine
