/*
 * Keeps count of the passes a link still needs and lists a stage's links for the rules. The count
 * stays between 0 and passCount(); a step beyond either end is logged for double kinds and
 * silently ignored for the others.
 */
#include "games/one_stroke/model/line/Link.h"

#include "engine/core/Log.h"
#include "games/one_stroke/model/line/PathData.h"

namespace mirvel::one_stroke {
namespace {

const char* DoubleName(LinkKind kind) {
    return IsDirected(kind) ? "double arrow" : "double link";
}

} // namespace

void Link::ReduceOneLink() {
    if (_leftLinkCount > 0)
        --_leftLinkCount;
    else if (IsDouble(_kind))
        Log::Error("reduce {} error:{}", DoubleName(_kind), _leftLinkCount - 1);
}

bool Link::TryUndoLink(int from, int to) {
    if (!Matches(from, to))
        return false;
    if (_leftLinkCount < passCount())
        ++_leftLinkCount;
    else if (IsDouble(_kind))
        Log::Error("undo {} error:{}", DoubleName(_kind), _leftLinkCount + 1);
    return true;
}

void Link::Reset() {
    _leftLinkCount = passCount();
    _isReversed = false;
}

bool Link::Matches(int from, int to) const {
    // Sorting the pair lets an undirected link match both ways, so (5, 2) finds the link 2 to 5.
    // This relies on the stage listing the smaller index first.
    if (!IsDirected(_kind) && from > to)
        std::swap(from, to);
    return from == curBeginIndex() && to == curEndIndex();
}

std::vector<Link> LinksOf(const PathData& data) {
    using enum LinkKind;
    std::vector<Link> links;
    for (const LinkKind kind : {ARROW, DYNAMIC_ARROW, DOUBLE_ARROW, SINGLE, DOUBLE}) {
        for (const auto& [begin, ends] : data.Table(kind)) {
            for (const int end : ends)
                links.emplace_back(kind, begin, end);
        }
    }
    return links;
}

} // namespace mirvel::one_stroke
