// Riddles in which buttons steer a body.

#include "teaser/components/bodies/PlayerCollider.h"
#include "teaser/components/bodies/RabbitGame.h"
#include "teaser/riddles/Riddles.h"
#include "teaser/riddles/kit/Set.h"
#include "teaser/scripts/tap/LevelScript_79.h"

namespace mirvel::teaser::riddles {
namespace {

constexpr float BUTTON_Y = -2.95f;
constexpr float BANK_TOP = -0.85f;
constexpr float BANK_BOTTOM = -2.3f; // Above the buttons: a wall over them would keep them from being picked.
constexpr float EDGE_X = 2.55f;

// Each bank is the range of x that its backdrop shows.
RabbitGame& AddRabbitCourse(Set& set, std::initializer_list<Vec2> banks) {
    // A bank is not a point: its x is the left end and its y the right end. The upper side of the
    // wall is the ground that the rabbit stands on.
    for (const Vec2 bank : banks)
        set.Wall({bank.x, BANK_TOP}, {bank.y, BANK_BOTTOM});
    // The inner face of each side wall lies 0.2 inside the edge, 2.35 from the middle. The walls
    // go up to 5, so they also hold above the backdrop's top at 2.6.
    set.Wall({-EDGE_X - 1, BANK_BOTTOM}, {-EDGE_X + 0.2f, 5});
    set.Wall({EDGE_X + 1, BANK_BOTTOM}, {EDGE_X - 0.2f, 5});
    const Prop carrot = set.Add("props/carrot", {2.05, BANK_TOP + 0.42f}, 0.7);
    const Prop rabbit = set.Add("animals/bunny", {-2, BANK_TOP + 0.5f}, 0.62);
    rabbit.collider().size.x = 0.3f; // Narrower than a gap.
    rabbit.object().Add<Rigidbody>();
    set.Button("Btn_Prev", "left", {-1.25, BUTTON_Y});
    set.Button("Btn_Next", "right", {0, BUTTON_Y});
    set.Button("Btn_Jump", "jump", {1.25, BUTTON_Y});

    auto& game = rabbit.object().Add<RabbitGame>();
    game._rabbit = rabbit;
    game._carrot = carrot;
    return game;
}

} // namespace

// The banks leave two gaps of 0.5, from -1 to -0.5 and from 0.5 to 1, against a rabbit 0.3 wide.
void Gaps(Set& set) {
    set.Backdrop("gaps");
    AddRabbitCourse(set, {{-EDGE_X, -1}, {-0.5, 0.5}, {1, EDGE_X}});
}

void River(Set& set) {
    set.Backdrop("river");
    RabbitGame& game = AddRabbitCourse(set, {{-EDGE_X, -1.3}, {1.3, EDGE_X}});
    game._isCanDragQuestion = true;
    // It hangs above the backdrop's top and is 3.4 wide, while the river between the banks
    // measures 2.6. Centred over the water, it overlaps each bank by 0.4.
    game._ObjectColider = set.Wall({-1.7, 3}, {1.7, 3.25});
}

void Hedge(Set& set) {
    constexpr float LAWN_BOTTOM = -2.36f;
    constexpr float CEILING = 4.2f;
    set.Backdrop("lawn");
    // Floor, ceiling and sides close a box around the lawn. The floor is only 0.1 thick and lies
    // above the buttons.
    set.Wall({-4, LAWN_BOTTOM}, {4, LAWN_BOTTOM + 0.1f});
    set.Wall({-4, CEILING}, {4, CEILING + 1});
    set.Wall({-4, LAWN_BOTTOM}, {-EDGE_X, CEILING});
    set.Wall({4, LAWN_BOTTOM}, {EDGE_X, CEILING});
    set.Add("props/hedge", {0, 0.12}).Pickable();

    const Prop goal = set.Add("props/flower", {1.5, -1});
    goal.collider().isTrigger = true;
    const Prop ladybird = set.Add("animals/ladybird", {-1.5, -1.2}, 0.7).Pickable();
    // With gravity the ladybird would sink to the floor instead of staying at the height it was
    // steered to.
    ladybird.object().Add<Rigidbody>().gravityScale = 0;
    goal.object().Add<PlayerCollider>().Init({&ladybird.object().Add<LevelScript_79>(), &LevelScript_79::Done});

    set.Button("Btn_Prev", "left", {-1.8, BUTTON_Y});
    set.Button("Btn_Up", "up", {-0.6, BUTTON_Y});
    set.Button("Btn_Down", "down", {0.6, BUTTON_Y});
    set.Button("Btn_Next", "right", {1.8, BUTTON_Y});
}

} // namespace mirvel::teaser::riddles
