/*
 * Counts a set of hidden things down to zero and then reports success. OnStart takes the count
 * from the list, Step passes the index of a released object to MarkFound, and MarkFound renames
 * it, reveals its first child and lowers the count.
 */
#include "teaser/components/tapping/FindObjects.h"

namespace mirvel::teaser {
namespace {

constexpr const char* FOUND_NAME = "DoneOB";

} // namespace

void FindObjects::OnStart() {
    _numObject = static_cast<int>(_arrObject.size());
    const bool haveTicks = std::ranges::all_of(_arrObject, [](const ObjectRef& one) { return one->childCount() > 0; });
    // MarkFound uses one index for both lists, so a marker list that is neither empty nor long
    // enough would be read past its end.
    Require(haveTicks && (_arrObjectShowTop.empty() || _arrObjectShowTop.size() >= _arrObject.size()),
            "a child and, if any, a marker for each object");
}

void FindObjects::Step() {
    for (size_t index = 0; index < _arrObject.size(); ++index) {
        if (IsReleased(_arrObject[index]) && !IsCurrent(FOUND_NAME))
            MarkFound(index);
    }
}

void FindObjects::MarkFound(size_t index) {
    _arrObject[index]->name = FOUND_NAME;
    _arrObject[index]->child(0).SetActive(true);
    if (!_arrObjectShowTop.empty())
        game()
            ._effectRight->Instantiate(ui()._panelGamePlay)
            .SetPosition(ToScreen(_arrObjectShowTop[index]->position()));
    if (--_numObject == 0)
        Right();
}

} // namespace mirvel::teaser
