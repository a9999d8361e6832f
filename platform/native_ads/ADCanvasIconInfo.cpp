/*
 * Shows an icon ad either as a full card or as a small icon, both built in advance under one group
 * object. For each ad, showNativeAD clears both forms, sets the texts and places both, then
 * switches on the one that the icon's type asks for. Revealing the group comes last, because it
 * also reports the impression.
 */
#include "platform/native_ads/ADCanvasIconInfo.h"

#include "engine/core/Log.h"
#include "engine/loop/Layer.h"

namespace mirvel {
namespace {

// The form's own size enters the calculation, so the same icon data can give the card and the
// small icon different positions.
void PlaceBy(const VymIconAd& icon, widgets::Widget& form) {
    const auto [anchor, position] = icon.positionAssay(form.size, Screen::SIZE);
    form.Place({.position = position, .size = form.size, .anchor = anchor});
}

} // namespace

void ADCanvasIconInfo::OnCreate() {
    SceneObject& group = widgets::Create(object(), "Icon_NativeGroup", widgets::FILL).object();
    // With the group as root, one switch shows or hides both forms.
    BuildPanel(&group);
    panel().AdBtn->object().SetActive(false); // An icon ad comes without a button text.
    _mini = MiniAdPanel::Build(group);
    WireCard(*_mini.miniAD, *_mini.miniAdCloseBtn, *_mini.miniAdCloseIcon);
    // Both forms must exist by now, since this call ends in the infoNative below, which uses
    // _mini.
    onCallNativeClose();
}

// The base version empties the card but leaves it active. Here both forms are switched off as
// well, so that the next ad starts with neither showing.
void ADCanvasIconInfo::infoNative() {
    NativeAdView::infoNative();
    _mini.miniAdImage->picture = nullptr;
    _mini.miniAD->object().SetActive(false);
    panel().NativeAd->object().SetActive(false);
}

void ADCanvasIconInfo::showNativeAD(const VymNaviteAdData& adInfo) {
    infoNative();
    if (!adInfo.hasAd())
        return;

    const VymNaviteAdItem& item = adInfo.adList.front();
    Log::Info("{}", adInfo.iconJson);
    ShowTexts(item);
    PlaceBy(adInfo.icon, *panel().NativeAd);
    PlaceBy(adInfo.icon, *_mini.miniAD);
    if (adInfo.icon.type == VymIconAd::SMALL_ICON)
        ShowSmallIcon(item, adInfo.config);
    else if (!ShowCard(item, adInfo.config))
        return;
    Reveal(item);
}

// The small icon shows without a picture too: it still carries its close icon, and the host is told.
void ADCanvasIconInfo::ShowSmallIcon(const VymNaviteAdItem& item, const VymADConfig& config) {
    Configure(*_mini.miniAdCloseBtn, config);
    const std::string url = item.icon.empty() ? item.firstUrl() : item.icon;
    if (url.empty())
        Log::Error("@ADCanvasIconInfo the icon ad {} comes without a picture", item.adId);
    else
        ShowPicture(url, *_mini.miniAdImage);
    _mini.miniAD->object().SetActive(true);
}

bool ADCanvasIconInfo::ShowCard(const VymNaviteAdItem& item, const VymADConfig& config) {
    Configure(*panel().AdCloseBtn, config);
    const bool complete = ShowMaterial(item);
    panel().NativeAd->object().SetActive(complete);
    return complete;
}

} // namespace mirvel
