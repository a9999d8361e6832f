/*
 * Shows a native ad as a single card: the previous ad is taken down, the texts, button label and
 * close area are set, and the card is revealed only if ShowMaterial accepts the item.
 */
#include "platform/native_ads/ADCanvasInfo.h"

#include "engine/core/Log.h"
#include "platform/widgets/DialogParts.h"

namespace mirvel {

void ADCanvasInfo::OnCreate() {
    BuildPanel();
    onCallNativeClose();
}

void ADCanvasInfo::OnStart() {
    DialogParts::AdaptCanvas(object());
}

void ADCanvasInfo::showNativeAD(const VymNaviteAdData& adInfo) {
    // This has to precede the texts, because it clears them.
    onCallNativeClose();
    Log::Info("{}=================>>>>>>>>>>>", adInfo.json);
    if (!adInfo.hasAd())
        return;

    const VymNaviteAdItem& item = adInfo.adList.front();
    ShowTexts(item);
    panel().AdBtnText->text = item.clickBtnTxt;
    Log::Info("{}============>希纳是", adInfo.configJson);
    Configure(*panel().AdCloseBtn, adInfo.config);
    if (ShowMaterial(item))
        Reveal(item);
}

} // namespace mirvel
