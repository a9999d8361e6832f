/*
 * Builds the consent scene in code: first the two objects for the channel and the ads, then a
 * canvas with a masthead, a consent card and a details panel. Button presses go to JPrivacyPolicy
 * on the canvas and to JPPDetails on the view. The view is left hidden, and JPrivacyPolicy decides
 * at its start whether it appears.
 */
#include "platform/gate/GateScene.h"

#include "engine/widgets/WidgetCanvas.h"
#include "platform/ads/ADManager.h"
#include "platform/channel/ClientIdeMessage.h"
#include "platform/gate/JPPDetails.h"
#include "platform/gate/JPrivacyPolicy.h"
#include "platform/widgets/BackKeyTrap.h"
#include "platform/widgets/PlatformText.h"

// Laid out for the gate's canvas of 576 x 1024.
namespace mirvel {
namespace {

using namespace DialogParts;
using namespace widgets;

constexpr int CANVAS_ORDER = 0;

// Callers count downwards from the top edge while positions grow upwards, hence the minus sign: a
// distance of 176 becomes y = -176.
Placement FromTop(float distance, Vec2 size) {
    return {.position = {0, -distance}, .size = size, .anchor = TOP};
}

void AddMasthead(SceneObject& view) {
    AddPicture(view, "tiles", FromTop(176, {448, 208}));
    AddText(view, "Name", "Mirvel", FromTop(322, {512, 88}), {.size = 64});
    AddText(view, "Tagline", PlatformText::Tagline(), FromTop(380, {512, 36}), {.size = 24, .color = "softInk"});
}

// With anchor and pivot both at the bottom, y = 64 lifts the card's lower edge 64 units off the
// view's edge, and its upper edge reaches 64 + 524 = 588.
void AddConsentCard(SceneObject& view, JPrivacyPolicy& gate) {
    SceneObject& card =
        AddCard(view, {.position = {0, 64}, .size = {516, 524}, .anchor = BOTTOM, .pivot = BOTTOM}).object();
    AddText(card, "Title", PlatformText::Welcome(), FromTop(54, {400, 52}), {.size = 33});
    AddText(card, "Consent", PlatformText::Consent(), FromTop(156, {456, 140}), {.size = 24, .color = "softInk"});

    Button& link = Create<Button>(card, "Policy", FromTop(262, {400, 80}));
    link.color = Color::Clear();
    link.AddLabel(PlatformText::PolicyTitle() + " ›", 25, "link");
    link.onClick.Add({&gate, &JPrivacyPolicy::showPP});

    AddPill(card, "Agree", PlatformText::Agree(), Tone::Confirm, FromTop(350, {436, 80}))
        .onClick.Add({&gate, &JPrivacyPolicy::onEnter});
    AddPill(card, "Decline", PlatformText::Decline(), Tone::Quiet, FromTop(450, {436, 80}))
        .onClick.Add({&gate, &JPrivacyPolicy::onExit});
}

void AddDetails(SceneObject& view) {
    Button& open =
        AddRoundButton(view, "Info", "info", {.position = {-68, -62}, .size = {80, 80}, .anchor = TOP_RIGHT});
    const ReadingPanel panel = AddReadingPanel(view, "Details", PlatformText::PolicyTitle());
    // The component sits on the view and not on the panel that it hides, so it stays active while
    // it waits for the host's text.
    auto& details = view.Add<JPPDetails>(panel);
    const Action hide{&details, &JPPDetails::hide};
    open.onClick.Add({&details, &JPPDetails::show});
    panel.close.onClick.Add(hide);
    panel.root.Add<BackKeyTrap>(CANVAS_ORDER, hide);
    details.hide();
}

} // namespace

void GateScene::Build() {
    // The ad gate asks for the channel information when it is created, so the receiver comes first.
    SceneObject::Create("ClientIdeMessage").Add<ClientIdeMessage>();
    SceneObject::Create("ADManager").Add<ADManager>();

    LangueModel::inst().LoadLangueText();
    SceneObject& canvas = WidgetCanvas::Create("Gate", CANVAS_ORDER).object();
    Create<Image>(canvas, "Ground", FILL).color = "ground";
    SceneObject& view = Create(canvas, "View", FILL).object();
    AddMasthead(view);
    // The policy component goes on the canvas, which stays active when the view is switched off
    // below. Its OnStart is what may switch the view on again.
    AddConsentCard(view, canvas.Add<JPrivacyPolicy>(view));
    AddDetails(view);
    view.SetActive(false); // A returning player must not see it flash by.
}

} // namespace mirvel
