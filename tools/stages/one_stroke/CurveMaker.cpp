/*
 * Makes stages for a one-stroke drawing game with curved links, and checks finished ones. A draft
 * runs through Cook: a figure is searched for, a walk over it becomes the answer, some links get
 * arrows, and Write turns all of it into level JSON. Inspect reads such text back and judges it
 * with the game's own model: kinds and geometry first, then a trace of the answer, and last random
 * play for the difficulty. The playing steps share that model, so each attempt begins with a
 * Reset.
 */
#include "games/one_stroke/model/curve/OneLineCurveModel.h"
#include "tools/stages/frame/MakerRegistry.h"
#include "tools/stages/one_stroke/FigureSearch.h"
#include "tools/stages/one_stroke/Ramp.h"
#include "tools/stages/one_stroke/Walk.h"

namespace mirvel::stages {
namespace {

using namespace one_stroke;

constexpr const char* ARC = "ARC";
constexpr const char* STRAIGHT = "STRAIGHT";
constexpr const char* DOUBLE = "DOUBLE";
constexpr const char* ONE_WAY = "ONE_WAY";

// Draft, Lesson and Inspect all read this table, so moving an entry changes what is made and what
// is accepted together.
constexpr Debut DEBUTS[] = {{ARC, {1, 1}, true}, {STRAIGHT, {1, 1}}, {DOUBLE, {2, 36}, true}, {ONE_WAY, {4, 1}, true}};

constexpr int FEWEST_LINKS = 5;
constexpr int MOST_LINKS = 32;
constexpr int LESSON_LINKS = 6;
// Whole division: up to 8 links allow no crossing, and the full 32 allow 3.
constexpr int LINKS_PER_CROSSING = 9;
constexpr double MIN_FORK_DEGREES = 35;
constexpr double SHORTEST_LINK = 1;
constexpr double LONGEST_LINK = 3.5;
// FitToBoard rounds coordinates after scaling, which can stretch a link slightly past its limit.
// Cook therefore asks for 3.49 at most, so that CheckGeometry still finds it within 3.5.
constexpr double ROUNDING_MARGIN = 0.01;
constexpr float DOUBLE_CHANCE = 0.75f;
// A slow finger and a hasty one must both get the answer drawn.
constexpr std::array FINGER_STEPS_PER_LINK{40, 7};

std::string Write(const Figure& figure, const Walk& walk, const std::vector<bool>& isOneWay) {
    OneLineCurveLevelData level;
    std::vector<FigureLink> links = figure.links;
    for (int index = 0; index < std::ssize(links); ++index) {
        FigureLink& link = links[index];
        // A one-way link is stored in the direction in which the answer first passes it. Swapping
        // its ends also flips the sign of the bend, or the arc would bulge to the other side: 0 to
        // 1 at -30 becomes 1 to 0 at 30.
        if (isOneWay[index] && FirstPass(walk, index).from != link.from)
            link = {link.to, link.from, -link.bend, link.passes};
        const auto [point1, control1, control2, point2] = figure.Shape(link).controls();
        level.lstCurve.push_back(
            {link.bend != 0, point1, point2, control1, control2, isOneWay[index], link.passes > 1});
    }
    // The flag marks a step that runs against its stored link. It is compared with the turned
    // `links`, not the figure's own, or a one-way link turned above would be marked as drawn
    // backwards.
    for (const WalkStep& step : walk)
        level.lstTip.push_back({step.link, step.from != links[step.link].from});
    return level.ToJson();
}

Result<std::string> Cook(int links, int doubles, float oneWayShare, Random& random) {
    const Result<Figure> figure = DraftFigure({.links = links,
                                               .doubles = doubles,
                                               .maxCrossings = links / LINKS_PER_CROSSING,
                                               .curved = true,
                                               .minForkDegrees = MIN_FORK_DEGREES,
                                               .longestLink = LONGEST_LINK - ROUNDING_MARGIN},
                                              random);
    const Result<Walk> walk = figure ? DraftWalk(*figure, random) : figure.failure();
    if (!walk)
        return walk.failure();
    return Write(*figure, *walk, PickArrows(*figure, *walk, oneWayShare, random));
}

// A shield, drawn from its left corner.
std::string Tutorial() {
    // These points skip FitToBoard, so they must meet the limits as they stand: the two lower arcs
    // are about 3.48 long, just under LONGEST_LINK. The negative bends make the upper edges sag
    // inwards, the positive ones make the lower edges bulge outwards.
    const Figure shield{.points = {{-1.9, 1.2}, {0, 2.6}, {1.9, 1.2}, {0, -1.5}},
                        .links = {{0, 1, -30}, {1, 2, -30}, {2, 3, 32}, {3, 0, 32}}};
    return Write(shield, {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 0}}, std::vector<bool>(shield.links.size()));
}

// A link takes the finger from any distance, so only tracing shows that no other link is drawn on the way.
bool TracesAnswer(OneLineCurveModel& model, int stepsPerLink) {
    const std::vector<OneLineCurveTipData>& answer = model.levelData.lstTip;
    model.Reset(false);
    for (const OneLineCurveTipData& link : answer) {
        model.ChooseStartPoint(model.GetPosition(link.curveIndex, link.startT()));
        for (int step = 0; step <= stepsPerLink; ++step) {
            // The loop includes both ends, so the finger reaches the end of the link exactly: with
            // 7 steps, t moves through eighths of nothing less than sevenths, from startT to endT.
            const double t = Lerp(link.startT(), link.endT(), static_cast<float>(step) / stepsPerLink);
            model.SetCurrDrawingCurve(model.GetPosition(link.curveIndex, t));
        }
    }
    // A complete drawing is not enough, since the finger may have been caught by another link and
    // finished in a different order.
    return model.CheckComplete() && model.lstDrawModel == answer;
}

// Draws random open links from `start` until none is left. Running into a dead end leaves links
// undrawn, and the attempt counts as lost.
bool PlayAtRandom(OneLineCurveModel& model, int start, Random& random) {
    model.Reset(false);
    for (auto ways = model.GetLinkedCanDrawCurveList(start); !ways.empty();
         ways = model.GetLinkedCanDrawCurveList(model.currStartPoint()))
        model.FinishCurve(random.Pick(ways), false);
    return model.CheckComplete();
}

Result<> CheckGeometry(const OneLineCurveModel& model, StageFacts& facts) {
    std::vector<Curve> shapes;
    for (const OneLineCurveCurveData& link : model.levelData.lstCurve) {
        shapes.push_back(link.Shape());
        // The shape is already in the list when it is tested, which is why the message names size
        // minus one, the index of this link.
        if (link.point1 == link.point2 || shapes.back().length() < SHORTEST_LINK ||
            shapes.back().length() > LONGEST_LINK)
            return Fail("link {} is a loop, or too short or long", shapes.size() - 1);
    }
    facts.fingerprint = FigureFingerprint(model.lstAllPoint, shapes);
    return CheckSpacing(model.lstAllPoint, shapes, MIN_FORK_DEGREES);
}

// Collected from the level itself and not from what was asked for, so Inspect judges what the text
// really holds.
std::set<std::string> KindsOf(const OneLineCurveLevelData& level) {
    std::set<std::string> kinds;
    for (const OneLineCurveCurveData& link : level.lstCurve) {
        kinds.insert(link.isBezier ? ARC : STRAIGHT);
        if (link.isDoubleLink)
            kinds.insert(DOUBLE);
        if (link.isOneWay)
            kinds.insert(ONE_WAY);
    }
    return kinds;
}

class CurveMaker : public StageMaker {
public:
    GamePlan Plan() const override { return PlanDebuts(GameName::ONE_LINE_CURVE, "OneLineCurve", DEBUTS); }

    Result<std::string> Draft(const Slot& slot, Random& random) const override {
        const int links = LinkCountAt(slot.progress, FEWEST_LINKS, MOST_LINKS);
        const bool hasDoubles = HasDebuted(DEBUTS, DOUBLE, slot.id) && random.Chance(DOUBLE_CHANCE);
        // The upper bound is exclusive: 5 links get 1 or 2 doubles, 32 links get 1 to 7.
        const int doubles = hasDoubles ? random.Range(1, 2 + links / 5) : 0;
        return Cook(links, doubles, HasDebuted(DEBUTS, ONE_WAY, slot.id) ? random.Range(0.2f, 0.5f) : 0, random);
    }

    Result<std::string> Lesson(StageId id, Random& random) const override {
        if (!HasDebuted(DEBUTS, DOUBLE, id))
            return Tutorial();
        // Each lesson shows one novelty: a single double link before arrows have debuted, arrows
        // without doubles from then on.
        return HasDebuted(DEBUTS, ONE_WAY, id) ? Cook(LESSON_LINKS, 0, 0.3f, random) : Cook(LESSON_LINKS, 1, 0, random);
    }

    Result<StageFacts> Inspect(StageId id, const std::string& text) const override {
        Result<OneLineCurveLevelData> level = OneLineCurveLevelData::Parse(text);
        if (!level)
            return level.failure();
        OneLineCurveModel model;
        model.levelData = *level;
        // Init follows the assignment of levelData, and the model's points are read after it.
        model.Init(id.key());

        StageFacts facts{.kinds = KindsOf(*level)};
        // The search may mix in straight links and does not insist on an arc, so a wholly straight
        // figure is turned away here.
        if (!facts.kinds.contains(ARC))
            return Fail("nothing is curved");
        if (const Result<> timely = CheckDebuts(DEBUTS, id, facts.kinds); !timely)
            return timely.failure();
        if (const Result<> spaced = CheckGeometry(model, facts); !spaced)
            return spaced.failure();
        if (!std::ranges::all_of(FINGER_STEPS_PER_LINK, [&](int steps) { return TracesAnswer(model, steps); }))
            return Fail("a finger that traces the answer does not solve it");

        const std::vector<OneLineCurveTipData>& answer = level->lstTip;
        // A player who knows the start begins where the answer does. Otherwise the start of a
        // random answer step is taken, so a point that the answer leaves more often is picked more
        // often.
        facts.difficulty = RateDifficulty(answer.size(), [&](bool knowsStart, Random& random) {
            return PlayAtRandom(model, model.StartPointOf(knowsStart ? answer.front() : random.Pick(answer)), random);
        });
        return facts;
    }
};

const bool REGISTERED = RegisterMaker<CurveMaker>();

} // namespace
} // namespace mirvel::stages
