#pragma once

#include <vector>

#include "games/one_stroke/model/line/OneLineDefine.h"

namespace mirvel::one_stroke {

struct PathData;

constexpr bool IsDirected(LinkKind kind) {
    return kind != LinkKind::SINGLE && kind != LinkKind::DOUBLE;
}

constexpr bool IsDouble(LinkKind kind) {
    return kind == LinkKind::DOUBLE || kind == LinkKind::DOUBLE_ARROW;
}

// One link of a stage in play: how many passes it still needs and, for a dynamic arrow, which way it points now.
class Link {
public:
    static constexpr int MAX_LINK_COUNT = 2;

    Link(LinkKind kind, int beginIndex, int endIndex) : _kind(kind), _beginIndex(beginIndex), _endIndex(endIndex) {
        Reset();
    }

    LinkKind kind() const { return _kind; }
    // As the stage lists them. A dynamic arrow's begin is its trigger.
    int beginIndex() const { return _beginIndex; }
    int endIndex() const { return _endIndex; }
    int curBeginIndex() const { return _isReversed ? _endIndex : _beginIndex; }
    int curEndIndex() const { return _isReversed ? _beginIndex : _endIndex; }
    bool isReversed() const { return _isReversed; }
    int leftLinkCount() const { return _leftLinkCount; }
    int passCount() const { return IsDouble(_kind) ? MAX_LINK_COUNT : 1; }

    // True while it still needs a pass.
    bool HasNoLinkPath() const { return _leftLinkCount > 0; }
    bool CanLink(int from, int to) const { return HasNoLinkPath() && Matches(from, to); }
    bool CanPassFrom(int point) const {
        return HasNoLinkPath() && (point == curBeginIndex() || (!IsDirected(_kind) && point == _endIndex));
    }

    void ReduceOneLink();
    // Goes by the indices alone, whether or not the link has been passed.
    bool TryUndoLink(int from, int to);
    void SwitchDirection() { _isReversed = !_isReversed; }
    void Reset();

private:
    bool Matches(int from, int to) const;

    LinkKind _kind;
    int _beginIndex;
    int _endIndex;
    int _leftLinkCount = 0;
    bool _isReversed = false;
};

// All links of a stage, by kind and then in table order: the order in which the rules ask them.
std::vector<Link> LinksOf(const PathData& data);

} // namespace mirvel::one_stroke
