#include "games/tangram_block/model/tangram/TangramModelProxy.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/tangram_block/PolygonMaker.h"

namespace mirvel::stages {
namespace {

using namespace tangram;

constexpr double TOLERANCE = 0.01;
constexpr int TURNS = 8;
constexpr double SHORTEST_EDGE = 0.7;
// From this length on, the large triangles fit the tray's slots.
constexpr int MIN_GRID_LENGTH = 8;
constexpr int MAX_GRID_LENGTH = 10;
// How many joins compete for each piece, by mode: the more, the more compact the figure and the less it gives away.
constexpr std::array JOINS_COMPARED{5, 20, 80};
constexpr int MAX_JOIN_TRIES = 400;

Polygon RightTriangle(double leg) {
    return {{{0, 0}, {leg, 0}, {0, leg}}};
}

std::vector<Polygon> SevenPieces(Random& random) {
    const Polygon parallelogram =
        random.Chance(0.5f) ? Polygon{{{0, 0}, {2, 0}, {4, 2}, {2, 2}}} : Polygon{{{2, 0}, {4, 0}, {2, 2}, {0, 2}}};
    return {RightTriangle(4),
            RightTriangle(4),
            RightTriangle(2 * std::numbers::sqrt2),
            parallelogram,
            Polygon::Rectangle({0, 0}, {2, 2}),
            RightTriangle(2),
            RightTriangle(2)};
}

Polygon Turned(Polygon polygon, double radians) {
    const Point turn(std::cos(radians), std::sin(radians));
    for (Point& vertex : polygon.vertices)
        vertex = {vertex.x * turn.x - vertex.y * turn.y, vertex.x * turn.y + vertex.y * turn.x};
    return polygon;
}

std::pair<Point, Point> RandomEdge(const Polygon& polygon, Random& random) {
    const int count = static_cast<int>(polygon.vertices.size());
    const int first = random.Range(0, count);
    return {polygon.vertices[first], polygon.vertices[(first + 1) % count]};
}

// Lays an edge of the piece against an edge of the figure, flush at one of their ends.
Polygon Attach(const Polygon& piece, const Polygon& figure, Random& random) {
    const auto [from, to] = RandomEdge(figure, random);
    const auto [ownFrom, ownTo] = RandomEdge(piece, random);
    const bool flushAtStart = random.Chance(0.5f);
    const double angle =
        std::atan2(from.y - to.y, from.x - to.x) - std::atan2(ownTo.y - ownFrom.y, ownTo.x - ownFrom.x);
    const double step = 2 * std::numbers::pi / TURNS;
    return Turned(piece.Moved(flushAtStart ? -ownTo : -ownFrom), std::round(angle / step) * step)
        .Moved(flushAtStart ? from : to);
}

// None when it has a hole or a step too small to see.
std::optional<Polygon> OutlineOf(const std::vector<Polygon>& pieces) {
    const std::vector<Polygon> rings = Union(pieces);
    if (rings.size() != 1)
        return std::nullopt;
    const std::vector<Point>& corners = rings.front().vertices;
    for (size_t index = 0; index < corners.size(); ++index) {
        if (glm::distance(corners[index], corners[(index + 1) % corners.size()]) < SHORTEST_EDGE)
            return std::nullopt;
    }
    return rings.front();
}

// Adds the piece by the one of several joins that leaves the shortest outline.
bool Join(std::vector<Polygon>& solved, const Polygon& piece, int joinsCompared, Random& random) {
    const Polygon figure = Union(solved).front();
    std::vector<std::pair<double, Polygon>> joins;
    for (int tries = 0; tries < MAX_JOIN_TRIES && std::ssize(joins) < joinsCompared; ++tries) {
        const Polygon attached = Attach(piece, figure, random);
        if (TangramModelProxy::IsShapeOverlap(attached, figure))
            continue;
        if (const std::optional<Polygon> outline = OutlineOf({figure, attached}))
            joins.emplace_back(std::round(outline->Perimeter() / TOLERANCE), attached);
    }
    if (joins.empty())
        return false;
    solved.push_back(std::ranges::min(joins, {}, &std::pair<double, Polygon>::first).second);
    return true;
}

// Centres the figure on a grid and makes every corner of the solution a snap point.
TangramLevelData LevelOf(const std::vector<Polygon>& solved, const Polygon& outline) {
    const Polygon::Box box = outline.Bounds();
    const int length = std::max<int>(MIN_GRID_LENGTH, std::ceil(std::max(box.size().x, box.size().y) - TOLERANCE));
    const Point shift = (Point(length) - box.size()) / 2.0 - box.min;
    TangramLevelData level{.lineCount = length, .columnCount = length};
    for (const Point corner : outline.vertices)
        level.canPlaceContainer.vertices.push_back(Tidied(corner + shift));
    for (const Polygon& piece : solved) {
        AddSolvedPiece(level, piece.Moved(shift));
        for (const Point vertex : piece.Moved(shift).vertices) {
            const auto isSame = [&](Point known) { return glm::distance(known, vertex) < TOLERANCE; };
            if (std::ranges::none_of(level.basePoint, isSame))
                level.basePoint.push_back(Tidied(vertex));
        }
    }
    return level;
}

// The places, with a corner on a snap point, at which the selected piece fits.
int CountPlaces(const TangramModel& model) {
    const Polygon& piece = model.levelData->lstPolygon[model.selectIndex];
    std::vector<Point> places;
    for (const Point point : model.levelData->basePoint) {
        for (const Point vertex : piece.vertices) {
            const auto isSame = [&](Point known) { return glm::distance(known, point - vertex) < TOLERANCE; };
            if (std::ranges::none_of(places, isSame) &&
                TangramModelProxy(model).CanPlaceShape(piece.Moved(point - vertex)))
                places.push_back(point - vertex);
        }
    }
    return static_cast<int>(places.size());
}

// The seven traditional pieces, already turned, joined edge to edge into ever more compact figures.
class ClassicMaker : public PolygonMaker {
public:
    ClassicMaker() : PolygonMaker(GameName::TANGRAM_CLASSIC) {}

    GamePlan Plan() const override {
        GamePlan plan = BasePlan();
        plan.modes = static_cast<int>(JOINS_COMPARED.size());
        plan.stagesPerMode = 20;
        return plan;
    }

protected:
    Result<TangramLevelData> DraftLevel(const Slot& slot, Random& random) const override {
        std::vector<Polygon> pieces = SevenPieces(random);
        random.Shuffle(pieces);
        std::vector<Polygon> solved{Turned(pieces.front(), random.Range(0, TURNS) * 2 * std::numbers::pi / TURNS)};
        for (size_t index = 1; index < pieces.size(); ++index) {
            if (!Join(solved, pieces[index], JOINS_COMPARED[slot.band], random))
                return Fail("a piece joins nowhere");
        }
        const std::optional<Polygon> outline = OutlineOf(solved);
        if (!outline)
            return Fail("the figure has a gap");
        random.Shuffle(solved);
        TangramLevelData level = LevelOf(solved, *outline);
        if (level.columnCount > MAX_GRID_LENGTH)
            return Fail("the figure straggles");
        return level;
    }

    // The more places each piece could take, and the fewer corners betray them, the harder.
    StageFacts Rate(const TangramLevelData& level) const override {
        TangramModel model;
        model.levelData = level;
        model.levelData->lstGuideTransition.clear();
        StageFacts facts{.difficulty = CORNERS_AT_MOST - static_cast<double>(level.canPlaceContainer.vertices.size())};
        for (model.selectIndex = 0; model.selectIndex < level.pieceCount(); ++model.selectIndex)
            facts.difficulty += std::log2(std::max(1, CountPlaces(model)));
        return facts;
    }

private:
    static constexpr int CORNERS_AT_MOST = 23; // Those of all seven pieces.
};

const bool REGISTERED = RegisterMaker<ClassicMaker>();

} // namespace
} // namespace mirvel::stages
