#pragma once

#include "UI/Common/TitlePageBtn.h"

namespace mirvel::UI::Common {

// A tab of a two-page switch. Its second label, which shows while it is selected, repeats its title.
class UITitlePageBtn : public UITitlePageBtnFields {
protected:
    void ConstructFromXML() override {
        UITitlePageBtnFields::ConstructFromXML();
        onAddedToStage.Add({this, [this] { title2->SetText(title()); }});
    }
};

} // namespace mirvel::UI::Common
