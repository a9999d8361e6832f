#pragma once

#include "UI/Common/AdGameTipsCom.h"
#include "framework/types/DelegateDef.h"

namespace mirvel::UI::Common {

// The hint button of every game. It asks the play window for a hint, and only once that is shown does it charge
// a free hint or coins and count it. It also delivers gift hints, which are neither charged nor counted.
class UIAdGameTipsCom : public UIAdGameTipsComFields {
public:
    // The window sets one of the two. The direct form answers whether it showed a hint;
    DelegateDef::calleeVoid2Bool calleeInvokeTip;
    // the deferred form, which wins, runs the action it is given once it shows one, or never.
    DelegateDef::calleeDelayInvoke calleeDelayInvoke;

    void InitView();
    bool InvokeTips() const { return calleeInvokeTip(); }

protected:
    void ConstructFromResource() override;

private:
    void OnFirstOnStage();
    void OnTipClick() { AskForTip(false); }
    void AskForTip(bool forceFree);
    void DirectTip(bool forceFree);
    void DelayTip(bool forceFree);
    void FreeTip();
    void CheckNotificationTip();
    void BookTip(bool free);
    void UpdateState();
    void UpdateEnableState();
    static void OpenPurchase();

    bool _isFree = false;
};

} // namespace mirvel::UI::Common
