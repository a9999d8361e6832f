/*
 * Keeps the order of the riddles and turns each into a template for the play scene. A template
 * holds a function and not a finished level: when it runs, it wraps the given root in a Set and
 * lets the riddle's builder fill it. The closing card follows the last riddle as one more
 * template, but is not counted as a riddle.
 */
#include "teaser/riddles/Riddles.h"

#include "engine/widgets/WidgetCanvas.h"
#include "teaser/TeaserScenes.h"
#include "teaser/look/Effects.h"
#include "teaser/look/Parts.h"
#include "teaser/play/GameControllers.h"
#include "teaser/riddles/kit/Set.h"

namespace mirvel::teaser {
namespace {

using namespace riddles;

// The name becomes the template's name; the builder is a plain function that fills a Set.
struct Riddle {
    const char* name;
    Builder* build;
};

// Saves hold positions in this list, so new riddles go at its end.
constexpr Riddle RIDDLES[] = {
    {"Heaviest", Heaviest},
    {"Hatching", Hatching},
    {"Legs", Legs},
    {"Snowman", Snowman},
    {"Ghost", Ghost},
    {"HiddenCat", HiddenCat},
    {"StoppedClock", StoppedClock},
    {"Owl", Owl},
    {"MistyWindow", MistyWindow},
    {"SlowToFast", SlowToFast},
    {"Slimes", Slimes},
    {"Shells", Shells},
    {"Match", Match},
    {"Letters", Letters},
    {"Kite", Kite},
    {"Knock", Knock},
    {"WindowCode", WindowCode},
    {"Blush", Blush},
    {"Parking", Parking},
    {"AppleTree", AppleTree},
    {"Waffle", Waffle},
    {"Signpost", Signpost},
    {"TippedBlocks", TippedBlocks},
    {"Hens", Hens},
    {"PiggyBank", PiggyBank},
    {"Gaps", Gaps},
    {"Mole", Mole},
    {"WateringCan", WateringCan},
    {"Lamp", Lamp},
    {"Wheels", Wheels},
    {"PaperBoat", PaperBoat},
    {"Scrambled", Scrambled},
    {"IcyRoad", IcyRoad},
    {"Globe", Globe},
    {"Balloons", Balloons},
    {"Butterfly", Butterfly},
    {"Pegs", Pegs},
    {"Vase", Vase},
    {"LonelyFish", LonelyFish},
    {"Hedge", Hedge},
    {"Wire", Wire},
    {"RunningLight", RunningLight},
    {"MovingDay", MovingDay},
    {"LostBall", LostBall},
    {"River", River},
    {"Noughts", Noughts},
    {"Race", Race},
};

void BuildClosingCard(SceneObject& root) {
    using namespace Parts;
    SceneObject& page =
        AddGround(widgets::WidgetCanvas::Create("Widgets", LayerOrder::CLOSING_CARD, &root).object(), "Page");
    SceneObject& card = AddCard(page, {.position = {0, 70}, .size = {576, 500}}).object();
    // Places on the card are counted from its centre, so they have to stay within 250 up or down.
    // The art takes 4 to 234, the title -100 to -28 and the note -208 to -104.
    AddArt(card, "page/riddles", {.position = {0, 119}, .size = {544, 230}});
    Localize(AddText(card, "Title", "TheEnd", {.position = {0, -64}, .size = {512, 72}}, {.size = 44}));
    Localize(AddText(card, "Note", "TheEndNote", {.position = {0, -156}, .size = {500, 104}}, {.color = "softInk"}));
    // The button is bound to the controller that exists at this moment, so GameControllers has to
    // be there before the card is built. It belongs to the page and sits below the card, whose
    // lower edge is at -180.
    AddActionButton(page, "Home", "iconHome", "Home", "green", {0, -290})
        .onClick.Add({GameControllers::Instance.get(), &GameControllers::Btn_BackHome});
    Effects::AddConfetti(page, {0, 400});
}

} // namespace

// One less than the number of templates, so as an index it points at the closing card.
int Riddles::count() {
    return static_cast<int>(std::size(RIDDLES));
}

std::vector<Template::Ref> Riddles::Templates() {
    std::vector<Template::Ref> templates;
    for (const Riddle& riddle : RIDDLES) {
        // The reference stays good after the loop, because it leads to an entry of the constant
        // list. The Set lasts only while the builder runs, so a builder must not leave a reference
        // to it in anything that outlives the call.
        const auto build = [&riddle](SceneObject& root) {
            Set set(root);
            riddle.build(set);
        };
        templates.push_back(Template::Make(riddle.name, Detached{build}));
    }
    // It has to come last, so that each riddle's index here is its position in the list, which is
    // what saves rely on.
    templates.push_back(Template::Make("ClosingCard", &BuildClosingCard));
    return templates;
}

} // namespace mirvel::teaser
