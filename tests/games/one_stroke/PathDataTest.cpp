/*
 * Checks how stage texts become tables of points and links and go back to text, how the editing
 * calls keep those tables consistent, and how a route is searched in them. One stage of three
 * points serves the first two tests: one writes it out and reads it again, the other damages its
 * text in one place at a time.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "games/one_stroke/model/line/PathTool.h"

namespace mirvel::one_stroke {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

constexpr std::string_view STAGE = R"({"result": "7,2,4", "transferPoints": "[7,4]", "points": [
    {"index": 7, "x": 1.0, "y": -0.5, "z": 0.0, "link": "", "doubleLink": "", "arrowLink": "2"},
    {"index": 2, "x": 0.12345, "y": 2.0, "z": 0.0, "link": "4", "doubleLink": "", "arrowLink": ""},
    {"index": 4, "x": -1.0, "y": 0.0, "z": 0.0, "link": "", "doubleLink": "", "arrowLink": "", "dynamicArrowLink": "2"}]})";

TEST(PathData, ReadsInFileOrderAndWritesSortedAndRounded) {
    PathData data;
    ASSERT_TRUE(data.ParseFromJson(STAGE));
    EXPECT_EQ(data.dicPointPos.begin()->first, 7);
    EXPECT_THAT(*data.dicDoublicArrowPointLink.Find(7), IsEmpty());
    // Point 4 is listed as a transfer point too, but its dynamic arrow decides its type.
    EXPECT_THAT((std::array{data.TypeOf(2), data.TypeOf(7), data.TypeOf(4)}),
                ElementsAre(PointType::NORMAL, PointType::TRANSFER, PointType::DYNAMIC));

    const std::string written = data.ParseToJson(data.lstResultPath);
    EXPECT_THAT(written,
                testing::StartsWith(R"({"result":"7,2,4","points":[{"index":2,"x":0.123,"y":2.0,"z":0.0,"link":"4",)"));
    EXPECT_THAT(written, testing::EndsWith(R"("transferPoints":"[7,4]"})"));
    ASSERT_TRUE(data.ParseFromJson(written));
    EXPECT_EQ(data.ParseToJson(data.lstResultPath), written);
}

TEST(PathData, RefusesAnUnsoundStageAndKeepsTheOneItHad) {
    // Among the rules broken here: a coordinate needs its decimal part, the link key must be
    // present even when it is empty, and a link must lead to another point that exists.
    const std::pair<const char*, const char*> damages[] = {
        {"]}", ""},
        {R"("points")", R"("dots")"},
        {R"("link": "4",)", ""},
        {R"("link": "4")", R"("link": "4,x")"},
        {R"("link": "4")", R"("link": "9")"},
        {R"("link": "4")", R"("link": "2")"},
        {R"("arrowLink": "2")", R"("arrowLink": "4")"},
        {R"("index": 4)", R"("index": 2)"},
        {R"("x": 1.0)", R"("x": 1)"},
        {R"("x": 1.0)", R"("x": 1e30)"},
        {"7,2,4", "7,2,5"},
        {"[7,4]", "[7]"},
        {"[7,4]", "[7,5]"},
    };
    PathData data;
    ASSERT_TRUE(data.ParseFromJson(STAGE));
    const std::string before = data.ParseToJson({});
    for (const auto& [from, to] : damages) {
        EXPECT_FALSE(data.ParseFromJson(ReplaceAll(STAGE, from, to))) << from << " -> " << to;
        EXPECT_EQ(data.ParseToJson({}), before);
    }
}

TEST(PathData, EditingLeavesNoTraceOfARemovedPointAndReusesItsIndex) {
    PathData data;
    for (int point = 0; point < 3; ++point)
        data.AddPoint({point, 0, 0});
    data.LinkPoint(1, 0);
    data.LinkPoint(0, 1);
    data.LinkPoint(2, 0);
    data.ArrowLinkPoint(2, 1);
    data.SetTransfer(1);
    // A link is listed under its lower index, so 1 to 0 and 0 to 1 are one entry.
    EXPECT_THAT(*data.dicPointLink.Find(0), ElementsAre(1, 2));

    data.RemovePoint(1);
    EXPECT_THAT(*data.dicArrowPointLink.Find(2), IsEmpty());
    EXPECT_THAT(data.lstTransferPoint, IsEmpty());
    // With false the link is sought from 2 to 0 as given and stays, since it is listed under 0;
    // true takes it from either side.
    data.RemoveLink(2, 0, false);
    EXPECT_THAT(*data.dicPointLink.Find(0), ElementsAre(2));
    data.RemoveLink(2, 0, true);
    EXPECT_THAT(*data.dicPointLink.Find(0), IsEmpty());
    EXPECT_EQ(data.AddPoint({}), 1);
}

TEST(PathTool, FindsTheShortestRouteAlongTheLists) {
    PathData data;
    for (const Vec2 position : {Vec2(0, 0), Vec2(1, 5), Vec2(1, 1), Vec2(2, 0)})
        data.AddPoint({position, 0});
    for (const int middle : {1, 2}) {
        data.LinkPoint(0, middle);
        data.LinkPoint(middle, 3);
    }
    // Both routes have two steps, but by way of 2 the length is about 2.8 and by way of 1 about
    // 10.2. The positions given lie nearest to points 0 and 3.
    EXPECT_THAT(PathTool::FindPath(data, Vec2(-1, 0), Vec2(3, 0)), Optional(ElementsAre(0, 2, 3)));
    // The lists hold these links from lower to higher, and the search does not go against them.
    EXPECT_FALSE(PathTool::FindPath(data, 3, 0));
    EXPECT_FALSE(PathTool::FindPath(data, 0, 9));
}

} // namespace
} // namespace mirvel::one_stroke
