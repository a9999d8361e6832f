#pragma once

#include "UI/Common/PurchaseWindow.h"

namespace mirvel::UI::Common {

// The shop's two pages. No store is present, so it starts on the themes with the coin tab hidden.
class UIPurchaseWindow : public UIPurchaseWindowFields {
public:
    static constexpr std::string_view GOLD = "GOLD";
    static constexpr std::string_view THEME = "THEME";

    void SetFrameState(std::string_view state);

protected:
    void ConstructFromXML() override;
};

} // namespace mirvel::UI::Common
