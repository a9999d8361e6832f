/*
 * Rearranges the answers by dealing out again the positions they already hold.
 */
#include "teaser/pads/RandomAnswers.h"

#include "engine/core/Random.h"

namespace mirvel::teaser {

void RandomAnswers::RandomPos(const SceneObject& list) {
    std::vector<SceneObject*> order = list.children();
    if (order.empty())
        return;
    std::vector<Vec2> places;
    for (const SceneObject* child : order)
        places.push_back(child->position());

    // Kept out of the shuffle: with children A, B and C, A lands on C's place.
    SceneObject* first = order.front();
    order.erase(order.begin());
    Random::inst().Shuffle(order);
    order.push_back(first);
    for (size_t index = 0; index < order.size(); ++index)
        order[index]->SetPosition(places[index]);
}

void RandomAnswers::Step() {
    // Reading the flag also clears it, so one wrong answer schedules one shuffle.
    if (std::exchange(game()._checkFalse, false))
        Invoke({this, &RandomAnswers::InIt}, RETRY_SECONDS);
}

} // namespace mirvel::teaser
