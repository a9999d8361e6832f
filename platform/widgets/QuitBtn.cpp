/*
 * Wires the button at start and builds the quit question once, hidden. A click then either shows
 * that question or quits at once, as the channel's settings say at that moment. Cancel and the
 * back key both lead to hiding the view, and only the confirming pill quits from it.
 */
#include "platform/widgets/QuitBtn.h"

#include "engine/core/Log.h"
#include "engine/widgets/WidgetCanvas.h"
#include "platform/ads/ADManager.h"
#include "platform/widgets/BackKeyTrap.h"
#include "platform/widgets/DialogParts.h"
#include "platform/widgets/PlatformText.h"

namespace mirvel {
namespace {

// One below the host's order, which leaves that order free for layers that must cover the
// question.
constexpr int EXIT_VIEW_ORDER = Layer::HOST_ORDER - 1;

} // namespace

void QuitBtn::OnStart() {
    auto* popBtn = object().Get<widgets::Button>();
    // Without a button nothing is built, but OnPop is not wired either, so it cannot run with a
    // null _exitView.
    if (!popBtn)
        return Log::Error("@QuitBtn there is no button on {}", object().path());
    popBtn->onClick.Add({this, &QuitBtn::OnPop});
    BuildExitView();
    HideExitView();
}

void QuitBtn::BuildExitView() {
    using namespace DialogParts;
    const Action hide{this, &QuitBtn::HideExitView};
    _exitView = &widgets::WidgetCanvas::Create("QuitView", EXIT_VIEW_ORDER, &object()).object();
    _exitView->Add<BackKeyTrap>(EXIT_VIEW_ORDER, hide);

    AddShade(*_exitView, "Shade");
    SceneObject& card = AddCard(*_exitView, {.size = {544, 340}}).object();
    AddText(card, "Title", PlatformText::QuitQuestion(), {.position = {0, 96}, .size = {480, 64}}, {.size = 36});
    AddText(card, "Note", PlatformText::QuitNote(), {.position = {0, 28}, .size = {480, 72}}, {.color = "softInk"});
    AddPill(card, "Cancel", PlatformText::Cancel(), Tone::Quiet, {.position = {-124, -88}, .size = {232, 88}})
        .onClick.Add(hide);
    AddPill(card, "Exit", PlatformText::Quit(), Tone::Confirm, {.position = {124, -88}, .size = {232, 88}})
        .onClick.Add(&ADManager::Quit);
}

void QuitBtn::OnPop() {
    if (ADManager::channelInfo().showExit)
        _exitView->SetActive(true);
    else
        ADManager::Quit();
}

} // namespace mirvel
