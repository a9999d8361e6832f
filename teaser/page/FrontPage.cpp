/*
 * Builds the front page, the back button beneath it, the two lobby cameras and the toolkit's
 * stage. What a button does comes from the behaviour added to its object, such as VorinShow or
 * QuitBtn. If the preload window is open when the page is made, the page hides itself and waits
 * for a message to show again.
 */
#include "teaser/page/FrontPage.h"

#include "engine/widgets/WidgetCanvas.h"
#include "framework/messaging/Message.h"
#include "framework/text/LangueModel.h"
#include "framework/windows/WindowManager.h"
#include "platform/widgets/BackKeyTrap.h"
#include "platform/widgets/PlatformBtn.h"
#include "platform/widgets/PlatformText.h"
#include "platform/widgets/QuitBtn.h"
#include "teaser/TeaserScenes.h"
#include "teaser/look/Parts.h"
#include "teaser/page/CameraUnit.h"
#include "teaser/page/PageButtons.h"
#include "teaser/page/ToolkitStage.h"
#include "teaser/text/LanguageSelector.h"

namespace mirvel::teaser {
namespace {

using namespace widgets;
using namespace Parts;

constexpr Vec2 ENTRY_SIZE{576, 372};

// The texts are sources for the collection's language files.
struct Entry {
    // Names the button's object.
    const char* name;
    const char* art;
    // Source text, translated once when the card is built.
    const char* title;
    const char* note;
    Paint accent;
    // The x is fixed at 0. The two entries lie 408 apart and a card is 372 high, which leaves a
    // gap of 36.
    float y;
};

// Returns the card's object so that the caller can add the behaviour that answers its clicks.
SceneObject& AddEntry(SceneObject& page, const Entry& entry) {
    auto& button = Create<Button>(page, entry.name, {.position = {0, entry.y}, .size = ENTRY_SIZE});
    StyleAsCard(button);
    SceneObject& card = button.object();
    const LangueModel& langue = LangueModel::inst();
    AddArt(card, entry.art, {.position = {0, 55}, .size = {544, 230}});
    AddText(card, "Title", langue.Translation(entry.title), {.position = {-42, -98}, .size = {436, 52}},
            {.size = 40, .align = Align::Left});
    AddText(card, "Note", langue.Translation(entry.note), {.position = {-42, -146}, .size = {436, 48}},
            {.size = 24, .color = "softInk", .align = Align::Left});
    SceneObject& disc = AddDisc(card, "Go", entry.accent, {.position = {228, -122}, .size = {72, 72}}).object();
    AddIcon(disc, "iconNext", 40).color = "white";
    return card;
}

// The start picture covers everything while the lobby loads behind it; the page is the first thing after it.
class AfterStartPicture : public Behaviour {
protected:
    void OnCreate() override {
        if (!WindowManager::IsOpened(WindowId::PRELOAD))
            return;
        // This hides the whole page, so the way back must be a message that reaches a behaviour on
        // an inactive object.
        object().SetActive(false);
        Message::AddListener(MsgType::PRELOAD_FINISH, {this, &AfterStartPicture::OnPreloadFinish});
    }

private:
    void OnPreloadFinish() {
        // Without this, a later preload would show the page again, even over an open game.
        Message::RemoveListener(MsgType::PRELOAD_FINISH, {this, &AfterStartPicture::OnPreloadFinish});
        object().SetActive(true);
    }
};

void AddPage() {
    SceneObject& root = WidgetCanvas::Create("FrontPage", LayerOrder::FRONT_PAGE).object();
    root.Add<MainPage>();
    root.Add<AfterStartPicture>();
    root.Add<BackKeyTrap>(LayerOrder::FRONT_PAGE, nullptr);

    SceneObject& page = AddGround(root, "Page");
    AddText(page, "Title", "Mirvel", {.position = {0, 462}, .size = {360, 104}}, {.size = 80});
    AddText(page, "Tagline", PlatformText::Tagline(), {.position = {0, 380}, .size = {576, 56}}, {.color = "softInk"});
    AddEntry(page, {"Puzzles", "page/puzzles", "益智合集", "连线、拼块、数独等等", "violet", 132}).Add<VorinShow>();
    AddEntry(page, {"Riddles", "page/riddles", "脑筋急转弯", "答案总在意料之外", "orange", -276}).Add<TuskovShow>();
    AddRoundButton(page, "Privacy", "info", {.position = {-248, 492}, .size = {80, 80}})
        .object()
        .Add<PlatformBtn>(BtnType::Privacy);
    AddRoundButton(page, "Quit", "close", {.position = {248, 492}, .size = {80, 80}}).object().Add<QuitBtn>();
}

// It lies under the page, which covers it.
void AddBackButton() {
    // A root of its own lets the button show while the page is hidden.
    SceneObject& root = WidgetCanvas::Create("BackCanvas", LayerOrder::BACK_BUTTON).object();
    auto& button = Create<Button>(root, "Back", {.position = {32, 32}, .size = {64, 64}, .anchor = BOTTOM_LEFT});
    // The clear button is 64 wide and the visible disc 48, so the button reaches beyond its
    // picture.
    button.color = Color::Clear();
    SceneObject& disc = AddDisc(button.object(), "Disc", "softInk/85", {.size = {48, 48}}).object();
    AddIcon(disc, "iconBack", 28).color = "card";
    button.object().Add<VorinBackBtn>();
}

} // namespace

void FrontPage::Build() {
    // SetLobbyCamera looks the cameras up by these names, so both must be created with the
    // constants.
    CameraUnit::Create(CameraUnit::LOBBY_MAIN, 0).background = "ground";
    // The toolkit draws itself, so the stage's camera has nothing to see.
    Camera& stageCamera = CameraUnit::Create(CameraUnit::LOBBY_STAGE, 1);
    stageCamera.isMain = false;
    // An empty mask selects no layer.
    stageCamera.cullingMask = 0;
    // ReOpenChallenge finds the stage by this name.
    SceneObject::Create(ToolkitStage::OBJECT_NAME).Add<ToolkitStage>();

    LanguageSelector::Instance().language = LanguageSelector::LanguageOf(LangueModel::inst().langueCode());
    AddBackButton();
    AddPage();
}

} // namespace mirvel::teaser
