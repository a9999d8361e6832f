/*
 * Makes and checks the stages of the two one-line games, which share one maker class and differ in
 * their debut tables and shortest length. Draft and Lesson fill in a Recipe; Cook turns it into a
 * figure, then a walk that covers it, and Write lays arrows and triggers along that walk, so the
 * walk remains a valid answer. Inspect goes the other way: it reads the finished text back, checks
 * the geometry, replays the answer, compares the kinds with the debuts and rates the difficulty.
 */
#include "games/one_stroke/model/line/Stroke.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/one_stroke/FigureSearch.h"
#include "tools/stages/one_stroke/Pictures.h"
#include "tools/stages/one_stroke/Ramp.h"
#include "tools/stages/one_stroke/Walk.h"

namespace mirvel::stages {
namespace {

using namespace one_stroke;

// Not a kind of link, so Inspect adds it to the facts by hand. The other names in the tables must
// equal what EnumName gives for a LinkKind.
constexpr const char* TRANSFER = "TRANSFER";

// Each stage is a mode and a number within it. The lesson on arrows at stage 10 follows directly
// on the nine opening pictures.
constexpr Debut BASE_DEBUTS[] = {
    {"SINGLE", {1, 1}}, {"ARROW", {1, 10}, true}, {"DOUBLE", {2, 10}, true}, {"DOUBLE_ARROW", {3, 1}}};
constexpr Debut EXTEND_DEBUTS[] = {{"SINGLE", {1, 1}},        {"ARROW", {1, 1}},
                                   {"DOUBLE", {1, 1}},        {"DOUBLE_ARROW", {2, 1}},
                                   {TRANSFER, {2, 26}, true}, {"DYNAMIC_ARROW", {3, 1}, true}};

constexpr int MOST_LINKS = 35;
constexpr int LESSON_LINKS = 7;
constexpr double MIN_FORK_DEGREES = 28;
// From so many links on, points lie close and narrow forks would run together.
constexpr int CROWDED_LINKS = 19;
constexpr double CROWDED_FORK_DEGREES = 38;
constexpr int LINKS_PER_CROSSING = 8;
constexpr double LONGEST_LINK = 5;
constexpr double JUMP_CLEARANCE = 0.45;
constexpr float PIECE_CHANCE = 0.65f; // That a stage has a kind which it may have.
constexpr float ARROW_CHANCE = 0.9f;

// What Cook is asked for. It overwrites the fork, crossing and length limits of `figure` itself,
// so callers set only the rest.
struct Recipe {
    FigureWish figure;
    float arrowShare = 0;
    bool doubleArrows = false;
    int triggers = 0;
};

// The links of `trigger` that point the right way whenever the walk gets to them.
std::vector<int> TurningLinks(const Figure& figure, const Walk& walk, int trigger) {
    std::vector<int> links;
    bool isReversed = false;
    // The direction flips on each entry to the trigger, and a step is judged before its own flip.
    // For a walk that starts elsewhere, the first entry and exit go against the links, the second
    // entry and exit go with them, and the third entry is against them again.
    for (const WalkStep& step : walk) {
        if ((isReversed ? step.to : step.from) == trigger && figure.links[step.link].passes == 1 &&
            figure.HasRoomForArrow(step.link))
            links.push_back(step.link);
        isReversed ^= step.to == trigger;
    }
    return links;
}

// For each link, the trigger that turns it, or NO_POINT.
std::vector<int> PickTriggers(const Figure& figure, const Walk& walk, int count, Random& random) {
    std::vector<int> triggerOf(figure.links.size(), NO_POINT);
    // `count` is an upper limit: a pick may repeat, hit a transfer point or have no link that
    // suits it.
    for (int placed = 0; placed < count; ++placed) {
        const int trigger = random.Pick(walk).to;
        if (figure.transfers && std::ranges::count(*figure.transfers, trigger) > 0)
            continue;
        // A link between two triggers goes to the one placed last. The other keeps its remaining
        // links, as each was found to fit the walk by itself.
        for (const int link : TurningLinks(figure, walk, trigger))
            triggerOf[link] = trigger;
    }
    return triggerOf;
}

std::string Write(const Figure& figure, const Walk& walk, const Recipe& recipe, Random& random) {
    PathData data;
    // Links, transfers and the answer all name points by their index in the figure, so the points
    // must go in in that order.
    for (const Point point : figure.points)
        data.AddPoint({point, 0});
    if (figure.transfers)
        data.lstTransferPoint.assign(figure.transfers->begin(), figure.transfers->end());

    const std::vector<int> triggerOf = PickTriggers(figure, walk, recipe.triggers, random);
    const std::vector<bool> isArrow = PickArrows(figure, walk, recipe.arrowShare, random);
    for (int link = 0; link < std::ssize(figure.links); ++link) {
        const auto [index, from, to] = FirstPass(walk, link);
        // A trigger takes precedence over a fixed arrow. The sum of both ends less one end gives
        // the other: for the link 3 to 7 with trigger 7, 3 + 7 - 7 = 3.
        if (triggerOf[link] != NO_POINT)
            data.DynamicArrowLinkPoint(triggerOf[link], from + to - triggerOf[link]);
        else if (figure.links[link].passes == 1)
            data.AddLink(isArrow[link] ? LinkKind::ARROW : LinkKind::SINGLE, from, to);
        else
            data.AddLink(isArrow[link] && recipe.doubleArrows ? LinkKind::DOUBLE_ARROW : LinkKind::DOUBLE, from, to);
    }

    // One start and then one point for each pass. The partner of a transfer point is not written
    // down: the steps 0 to 1 and, after the jump, 4 to 2 give 0, 1, 2.
    std::vector<int> answer{walk.front().from};
    for (const WalkStep& step : walk)
        answer.push_back(step.to);
    return data.ParseToJson(answer);
}

Result<std::string> Cook(Recipe recipe, Random& random) {
    recipe.figure.minForkDegrees = recipe.figure.links < CROWDED_LINKS ? MIN_FORK_DEGREES : CROWDED_FORK_DEGREES;
    // With 20 links this allows 1 + 20 / 8 = 3 crossings.
    recipe.figure.maxCrossings = 1 + recipe.figure.links / LINKS_PER_CROSSING;
    recipe.figure.longestLink = LONGEST_LINK;
    const Result<Figure> figure = DraftFigure(recipe.figure, random);
    // A failure of either step is handed on, so a walk that succeeded implies a figure that did.
    const Result<Walk> walk = figure ? DraftWalk(*figure, random) : figure.failure();
    return walk ? Result<std::string>(Write(*figure, *walk, recipe, random)) : walk.failure();
}

// Needs the links in the order of one stroke, because link number n simply becomes step n of the
// walk. The empty recipe adds neither arrows nor triggers.
std::string WritePicture(const Figure& picture, Random& random) {
    Walk walk;
    for (const FigureLink& link : picture.links)
        walk.push_back({static_cast<int>(walk.size()), link.from, link.to});
    return Write(picture, walk, {}, random);
}

Result<> CheckGeometry(const PathData& data, StageFacts& facts) {
    const auto at = [&](int index) { return Point(data.PositionOf(index)); };
    std::vector<Point> points;
    for (const auto& [index, position] : data.dicPointPos) {
        points.push_back(at(index));
        const std::vector<int>& pair = data.lstTransferPoint;
        // The ends of the jump are at distance 0 from it and must be left out.
        if (!pair.empty() && !data.IsTransfer(index) &&
            Segment{at(pair[0]), at(pair[1])}.DistanceTo(at(index)) < JUMP_CLEARANCE)
            return Fail("point {} lies in the way of the jump", index);
    }
    std::vector<Curve> shapes;
    for (const Link& link : LinksOf(data))
        shapes.emplace_back(at(link.beginIndex()), at(link.endIndex()));
    facts.fingerprint = FigureFingerprint(points, shapes);
    return CheckSpacing(points, shapes, MIN_FORK_DEGREES);
}

// Moves at random until no link can be passed or a move is refused, then tells whether the stroke
// is complete. The reset matters, since Inspect replays the answer and then runs every play on the
// same Stroke.
bool PlayAtRandom(Stroke& stroke, int start, Random& random) {
    stroke.Reset();
    stroke.ChooseStart(start);
    for (std::vector<int> ways;; ways.clear()) {
        for (const Link& link : stroke.links()) {
            if (link.CanPassFrom(stroke.beginPtIndex()))
                ways.push_back(link.beginIndex() + link.endIndex() - stroke.beginPtIndex());
        }
        if (ways.empty() || !stroke.TryPassPoint(random.Pick(ways)))
            return stroke.CheckIsComplete();
    }
}

class OneLineMaker : public StageMaker {
public:
    OneLineMaker(GameName game, const char* folder, std::span<const Debut> debuts, int fewestLinks)
        : _game(game), _folder(folder), _debuts(debuts), _fewestLinks(fewestLinks) {}

    GamePlan Plan() const override {
        GamePlan plan = PlanDebuts(_game, _folder, _debuts);
        // Each picture takes one stage of mode 1, from the first on. Lesson maps the stage back to
        // the picture in the same way.
        for (int stage = 1; _game == GameName::ONE_LINE && stage <= std::ssize(OpeningPictures()); ++stage)
            plan.lessons.push_back({1, stage});
        return plan;
    }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        const auto wants = [&](const char* kind) {
            return HasDebuted(_debuts, kind, slot.id) && random.Chance(PIECE_CHANCE);
        };
        const int links = LinkCountAt(slot.progress, _fewestLinks, MOST_LINKS);
        Recipe recipe{.figure = {.links = links}, .doubleArrows = HasDebuted(_debuts, "DOUBLE_ARROW", slot.id)};
        if (wants("DOUBLE"))
            recipe.figure.doubles = random.Range(1, 2 + links / 5);
        // The share runs from 0.1 at the start to 0.35 at the end, plus up to 0.2.
        if (HasDebuted(_debuts, "ARROW", slot.id) && random.Chance(ARROW_CHANCE))
            recipe.arrowShare = Lerp(0.1f, 0.35f, slot.progress) + random.Range(0.0f, 0.2f);
        if (wants("DYNAMIC_ARROW"))
            recipe.triggers = random.Range(1, 2 + links / 14);
        // Few layouts have a lane for the jump, so the wish for one is tied to the stage and not left to each attempt.
        recipe.figure.transfers =
            HasDebuted(_debuts, TRANSFER, slot.id) && (slot.id.mode == 2 || slot.id.stage % 2 == 0);
        return Cook(recipe, random);
    }

    Result<std::string> Lesson(StageId id, Random& random) const override {
        const auto teaches = [&](std::string_view kind) {
            // The kind must be in this game's table, or the search result could not be
            // dereferenced. Hence each game's branch below asks only for its own kinds.
            return std::ranges::find(_debuts, kind, &Debut::kind)->stage == id;
        };
        if (_game == GameName::ONE_LINE_EXTEND)
            return Cook({.figure = {.links = LESSON_LINKS + 1, .transfers = teaches(TRANSFER)},
                         .triggers = teaches("DYNAMIC_ARROW")},
                        random);
        if (id.mode == 1 && id.stage <= std::ssize(OpeningPictures()))
            return WritePicture(OpeningPictures()[id.stage - 1], random);
        return Cook({.figure = {.links = LESSON_LINKS, .doubles = teaches("DOUBLE")},
                     .arrowShare = teaches("ARROW") ? 0.25f : 0},
                    random);
    }

    Result<StageFacts> Inspect(StageId id, const std::string& text) const override {
        PathData data;
        StageFacts facts;
        if (const Result<> read = data.ParseFromJson(text); !read)
            return read.failure();
        if (const Result<> spaced = CheckGeometry(data, facts); !spaced)
            return spaced.failure();

        const std::vector<int>& answer = data.lstResultPath;
        Stroke stroke(data);
        stroke.FollowAnswer(static_cast<int>(answer.size()));
        if (!stroke.CheckIsComplete() || stroke.tipPointIndex() != std::ssize(answer))
            return Fail("the answer does not solve it");

        for (const Link& link : stroke.links())
            facts.kinds.emplace(EnumName(link.kind()));
        if (!data.lstTransferPoint.empty())
            facts.kinds.insert(TRANSFER);
        if (const Result<> timely = CheckDebuts(_debuts, id, facts.kinds); !timely)
            return timely.failure();

        // The answer holds the start and one point per pass, so 8 points mean 7 passes. Without
        // the known start, a play begins at some point of the answer, and points it visits more
        // often are likelier.
        facts.difficulty = RateDifficulty(answer.size() - 1, [&](bool knowsStart, Random& random) {
            return PlayAtRandom(stroke, knowsStart ? answer.front() : random.Pick(answer), random);
        });
        return facts;
    }

private:
    GameName _game;
    std::string _folder;
    // A view that owns nothing; the tables it is given are constants that last as long as the
    // program.
    std::span<const Debut> _debuts;
    int _fewestLinks;
};

// Initialising these constants is what registers the makers. The last argument is the fewest links
// a stage may ask for.
const bool BASE_REGISTERED = RegisterMaker<OneLineMaker>(GameName::ONE_LINE, "OneLineStage", std::span(BASE_DEBUTS), 6);
const bool EXTEND_REGISTERED =
    RegisterMaker<OneLineMaker>(GameName::ONE_LINE_EXTEND, "OneLineExtend", std::span(EXTEND_DEBUTS), 7);

} // namespace
} // namespace mirvel::stages
