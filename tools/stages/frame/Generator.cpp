/*
 * Drafts pools of stages band by band and picks from them a set whose difficulty never falls. Run
 * keeps a fixed order: lessons, a pool for each band, the cuts between neighbouring pools, the
 * choice, and last the swaps that bring in missing kinds. A cut needs the pools on both of its
 * sides, and the choice needs the cuts of its band. Lessons and bands share one set of
 * fingerprints, so nothing sound is kept twice.
 */
#include "tools/stages/frame/Generator.h"

#include <algorithm>
#include <limits>
#include <span>

namespace mirvel::stages {
namespace {

// This many failures in a row mean that a maker cannot make what is asked of it.
constexpr int MAX_FAILURES_IN_A_ROW = 20000;
// How often a band that is too easy or too hard for its neighbours may draft a further pool.
constexpr int MAX_EXTRA_POOLS = 8;
constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

struct Candidate {
    std::string text;
    StageFacts facts;
};

double Difficulty(const Candidate& candidate) {
    return candidate.facts.difficulty;
}

struct Band {
    Random random;
    std::vector<Slot> slots;
    std::vector<Candidate> pool; // Easiest first.
    std::vector<Candidate> chosen;
    // Both limits count as inside. They stay infinite at the outer ends of the game, where no cut
    // is made.
    double easiest = -UNBOUNDED;
    double hardest = UNBOUNDED;

    std::span<const Candidate> Usable() const {
        const auto first = std::ranges::lower_bound(pool, easiest, {}, Difficulty);
        return {first, std::ranges::upper_bound(first, pool.end(), hardest, {}, Difficulty)};
    }

    // How many usable drafts each stage would have.
    double Room() const { return static_cast<double>(Usable().size()) / slots.size(); }
};

// Every band and lesson has a source of its own, so that tuning one leaves the drafts of the others alone.
Random SourceFor(GameName game, StageId id, bool isLesson) {
    // Game 3 and stage 2_7 give ((300 + 2) * 1000 + 7) * 2 = 604014 for a band and 604015 for a
    // lesson. The numbers stay distinct while modes are below 100 and stages below 1000.
    return Random(Random(((ToInt(game) * 100 + id.mode) * 1000 + id.stage) * 2 + isLesson).Next());
}

float Fraction(size_t index, size_t count) {
    // Five items give 0, 0.25, 0.5, 0.75 and 1. A single one gives 0 instead of dividing by zero.
    return count > 1 ? static_cast<float>(index) / (count - 1) : 0;
}

std::vector<Band> PlanBands(const GamePlan& plan) {
    std::vector<Band> bands;
    const int total = plan.modes * plan.stagesPerMode;
    for (int index = 0; index < total; ++index) {
        const StageId id{index / plan.stagesPerMode + 1, index % plan.stagesPerMode + 1};
        const bool startsBand = plan.bands.empty() ? id.stage == 1 : std::ranges::count(plan.bands, id) > 0;
        if (startsBand || bands.empty())
            bands.push_back({SourceFor(plan.game, id, false)});
        if (std::ranges::count(plan.lessons, id) == 0)
            bands.back().slots.push_back({id, static_cast<int>(bands.size()) - 1, 0, Fraction(index, total)});
    }
    // A band of lessons alone has no slots. It must go, because Room divides by the number of
    // slots and Run reads the first one.
    std::erase_if(bands, [](const Band& band) { return band.slots.empty(); });
    for (Band& band : bands) {
        for (size_t index = 0; index < band.slots.size(); ++index)
            band.slots[index].inBand = Fraction(index, band.slots.size());
    }
    return bands;
}

// Cuts where the tighter of the two bands keeps the most room.
void CutBetween(Band& lower, Band& upper) {
    double bestCut = std::max(lower.easiest, Difficulty(upper.pool.front()));
    double bestRoom = -1;
    for (const Band* band : {&lower, &upper}) {
        for (const Candidate& candidate : band->pool) {
            // Each difficulty in either pool is tried as the cut, raised to the previous cut if it
            // lies below, so cuts never fall. With two slots each and pools 1 2 3 4 and 3 4 5 6, a
            // cut at 3 gives rooms of 1.5 and 2, a cut at 4 gives 2 and 1.5. The tighter room is
            // equal, so the first found, 3, stays.
            lower.hardest = upper.easiest = std::max(lower.easiest, Difficulty(candidate));
            if (const double room = std::min(lower.Room(), upper.Room()); room > bestRoom) {
                bestRoom = room;
                bestCut = lower.hardest;
            }
        }
    }
    lower.hardest = upper.easiest = bestCut;
}

class Generator {
public:
    explicit Generator(const StageMaker& maker) : _maker(maker), _plan(maker.Plan()), _bands(PlanBands(_plan)) {}

    Result<StageTexts> Run(const DraftProgress& progress) {
        if (const Result<> made = MakeLessons(); !made)
            return made.failure();
        for (Band& band : _bands) {
            _attempts = 0;
            if (const Result<> drafted = DraftPool(band); !drafted)
                return drafted.failure();
            if (progress)
                progress(band.slots.front().id, static_cast<int>(band.pool.size()), _attempts);
        }
        // From left to right, since each cut is bounded below by the one before it.
        for (size_t index = 1; index < _bands.size(); ++index)
            CutBetween(_bands[index - 1], _bands[index]);
        for (Band& band : _bands) {
            if (const Result<> chosen = Choose(band); !chosen)
                return chosen.failure();
        }
        for (const std::string& kind : _plan.kinds) {
            if (!IsUsed(kind) && !BringIn(kind))
                return Fail("no usable draft has \"{}\"", kind);
        }
        return Texts();
    }

private:
    template <class Make>
    Result<Candidate> MakeSound(StageId id, Make make) {
        std::string reason;
        for (int failures = 0; failures < MAX_FAILURES_IN_A_ROW; ++failures) {
            ++_attempts;
            Result<std::string> text = make();
            Result<StageFacts> facts = text ? _maker.Inspect(id, *text) : text.failure();
            // Only a sound text claims its fingerprint. The claim outlasts the draft's use: a
            // draft that no stage takes still blocks its likes in later pools.
            if (facts && _fingerprints.insert(facts->fingerprint).second)
                return Candidate{std::move(*text), std::move(*facts)};
            reason = facts ? "a duplicate" : facts.error();
        }
        return Fail("{}: no sound draft in {} attempts; the last: {}", id.key(), MAX_FAILURES_IN_A_ROW, reason);
    }

    Result<> MakeLessons() {
        for (const StageId id : _plan.lessons) {
            Random random = SourceFor(_plan.game, id, true);
            Result<Candidate> lesson = MakeSound(id, [&] { return _maker.Lesson(id, random); });
            if (!lesson)
                return lesson.failure();
            _lessons[id] = std::move(*lesson);
        }
        return {};
    }

    Result<> DraftPool(Band& band) {
        // With 10 slots and 4 drafts per stage, one call adds 40 drafts. A further call continues
        // the band's random source.
        for (int round = 0; round < _plan.draftsPerStage; ++round) {
            for (const Slot& slot : band.slots) {
                Result<Candidate> draft = MakeSound(slot.id, [&] { return _maker.Draft(slot, band.random); });
                if (!draft)
                    return draft.failure();
                band.pool.push_back(std::move(*draft));
            }
        }
        // Usable finds its limits by binary search, so old and new drafts must be sorted together.
        std::ranges::stable_sort(band.pool, {}, Difficulty);
        return {};
    }

    Result<> Choose(Band& band) {
        // The cuts stay where the first pools put them. A further pool helps only with the drafts
        // that fall between them.
        for (int extra = 0; band.Room() < 1; ++extra) {
            if (extra == MAX_EXTRA_POOLS) {
                return Fail("the band from {} needs {} drafts of difficulty {:g} to {:g}, but drafts {:g} to {:g}",
                            band.slots.front().id.key(), band.slots.size(), band.easiest, band.hardest,
                            Difficulty(band.pool.front()), Difficulty(band.pool.back()));
            }
            if (Result<> drafted = DraftPool(band); !drafted)
                return drafted;
        }
        const std::span<const Candidate> usable = band.Usable();
        const size_t steps = std::max<size_t>(band.slots.size() - 1, 1);
        // With 10 usable drafts and 4 slots, steps is 3 and the picks are 0, 3, 6 and 9, so both
        // ends are taken. A room of at least 1 keeps the picks distinct. A single slot gets the
        // easiest draft.
        for (size_t index = 0; index < band.slots.size(); ++index)
            band.chosen.push_back(usable[index * (usable.size() - 1) / steps]);
        return {};
    }

    int CountUses(const std::string& kind) const {
        int uses = 0;
        for (const auto& [id, lesson] : _lessons)
            uses += lesson.facts.kinds.contains(kind);
        for (const Band& band : _bands) {
            for (const Candidate& stage : band.chosen)
                uses += stage.facts.kinds.contains(kind);
        }
        return uses;
    }

    bool IsUsed(const std::string& kind) const { return CountUses(kind) > 0; }

    // Swaps a draft that has a rare kind for a stage that is not the only one with some other kind.
    bool BringIn(const std::string& kind) {
        // Each kind in a spare stage occurs in another stage too, so dropping it leaves no kind
        // unused.
        const auto isSpare = [&](const Candidate& stage) {
            return std::ranges::all_of(stage.facts.kinds, [&](const std::string& own) { return CountUses(own) > 1; });
        };
        for (Band& band : _bands) {
            const auto spare = std::ranges::find_if(band.chosen, isSpare);
            for (const Candidate& draft : band.Usable()) {
                if (spare != band.chosen.end() && draft.facts.kinds.contains(kind)) {
                    *spare = draft;
                    // The draft lies between the same cuts, so sorting this band alone keeps the
                    // whole game in order.
                    std::ranges::stable_sort(band.chosen, {}, Difficulty);
                    return true;
                }
            }
        }
        return false;
    }

    StageTexts Texts() const {
        StageTexts texts;
        for (const auto& [id, lesson] : _lessons)
            texts[id] = lesson.text;
        for (const Band& band : _bands) {
            // The easiest choice goes to the band's earliest slot, whichever slot it was drafted
            // for.
            for (size_t index = 0; index < band.slots.size(); ++index)
                texts[band.slots[index].id] = band.chosen[index].text;
        }
        // Stamped last, as only now is each stage's final place settled.
        for (auto& [id, text] : texts)
            text = _maker.Stamp(id, text);
        return texts;
    }

    const StageMaker& _maker;
    GamePlan _plan;
    // Must stay declared after _plan, from which it is built: members are initialised in order of
    // declaration.
    std::vector<Band> _bands;
    std::map<StageId, Candidate> _lessons;
    std::set<std::string> _fingerprints;
    int _attempts = 0;
};

} // namespace

Result<StageTexts> GenerateStages(const StageMaker& maker, const DraftProgress& progress) {
    return Generator(maker).Run(progress);
}

} // namespace mirvel::stages
