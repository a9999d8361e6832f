#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Result.h"
#include "games/one_stroke/model/line/OneLineDefine.h"

namespace mirvel::one_stroke {

// A one-stroke stage: its points, its links by kind, and one stroke that solves it.
//
// Every point is a key of all five link tables. An undirected link is listed under its lower index, an arrow under
// its start. That start is also the trigger of a dynamic arrow. The answer lists a jump as the entered point alone.
struct PathData {
    using LinkTable = OrderedMap<int, std::vector<int>>;

    // Leaves the record as it was when the text is unsound. A stage without an answer is logged, and still loads.
    Result<> ParseFromJson(std::string_view jsonData);
    std::string ParseToJson(const std::vector<int>& lstPathIndex) const;

    const LinkTable& Table(LinkKind kind) const;
    LinkTable& Table(LinkKind kind);
    PointType TypeOf(int index) const;
    bool IsTransfer(int index) const;
    // The point must exist.
    Vec3 PositionOf(int index) const { return *dicPointPos.Find(index); }

    // Editing.
    void ClearAllPoint();
    // Gives the new point's index: the smallest that is free.
    int AddPoint(Vec3 hitPos);
    void RemovePoint(int index);
    // Toggles.
    void SetTransfer(int ptIndex);
    void LinkPoint(int ptAIndex, int ptBIndex) { AddLink(LinkKind::SINGLE, ptAIndex, ptBIndex); }
    void DoubleLinkPoint(int ptAIndex, int ptBIndex) { AddLink(LinkKind::DOUBLE, ptAIndex, ptBIndex); }
    void ArrowLinkPoint(int startIndex, int destIndex) { AddLink(LinkKind::ARROW, startIndex, destIndex); }
    void DynamicArrowLinkPoint(int startIndex, int destIndex) {
        AddLink(LinkKind::DYNAMIC_ARROW, startIndex, destIndex);
    }
    void DoubleArrowLinkPoint(int startIndex, int destIndex) { AddLink(LinkKind::DOUBLE_ARROW, startIndex, destIndex); }
    void AddLink(LinkKind kind, int startIndex, int destIndex);
    void RemoveLink(int startIndex, int destIndex, bool reverse);

    std::string pathName;
    float pointSize = 0.5f;
    std::vector<int> lstResultPath; // Empty when the stage has no answer.
    OrderedMap<int, Vec3> dicPointPos;
    std::vector<int> lstTransferPoint; // None or two.
    LinkTable dicPointLink;
    LinkTable dicDoublePointLink;
    LinkTable dicArrowPointLink;
    LinkTable dicDynamicArrowPointLink;
    LinkTable dicDoublicArrowPointLink;
};

} // namespace mirvel::one_stroke
