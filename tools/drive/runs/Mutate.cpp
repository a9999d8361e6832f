/*
 * Feeds damaged inputs to the app's readers and reports those that lead to a fault. Each chosen
 * Reader gets a Trial, which first proves that an unchanged sample passes, then reads mutated ones
 * in isolated processes, and last takes some of them on a tour through a newly started app. A
 * process that dies is replaced by one that resumes after the input at fault. This works because
 * inputs are known by number alone and a verdict is reported for each, so counting verdicts gives
 * the culprit.
 */
#include "engine/core/Format.h"
#include "engine/net/WebRequest.h"
#include "engine/system/Files.h"
#include "tools/drive/mutation/Mutator.h"
#include "tools/drive/mutation/Reader.h"
#include "tools/drive/mutation/SaveChecks.h"
#include "tools/drive/player/Isolation.h"
#include "tools/drive/runs/Runs.h"

namespace mirvel::drive {
namespace {

constexpr unsigned HANG_SECONDS = 40;
// A reader that fails this often is given up: it is most likely one fault.
constexpr int MOST_FAULTS = 5;
// A refused input leaves less to look at than an accepted one.
constexpr int REFUSED_TOUR_RARITY = 5;
constexpr std::string_view ACCEPTED = "accepted";
constexpr std::string_view REFUSED = "refused";
constexpr std::string_view CUT_SHORT = "cut short";

// Puts one reader to the test. An input follows from the seed and its number, so any can be made again.
class Trial {
public:
    Trial(const Reader& reader, const MutateOptions& options, const RunOptions& run)
        : _reader(reader), _options(options), _run(run), _samples(reader.samples()), _next(options.from) {
        if (_samples.empty())
            throw DriveError("there are no samples");
    }

    // Reports each fault, and last the summary.
    void Run(const Report& report) {
        RequireSoundInputPasses(&Trial::Read, _reader.needs == Needs::App);
        // The tour gets a player that has not been launched, as it does for mutated inputs in
        // Tour.
        if (_reader.tour)
            RequireSoundInputPasses(&Trial::UseNewApp, false);
        while (_next < end() && _faults < MOST_FAULTS)
            ReadUntilFault(report);
        int tours = 0;
        for (; tours < std::ssize(_toTour) && _faults < MOST_FAULTS; ++tours)
            Tour(_toTour[tours], report);
        report(fmt::format("{} {} inputs, {} accepted, {} in a new app ({} cut short by a refusal), {} faults",
                           _reader.name, _next - _options.from, _accepted, tours, _cutShort, _faults));
    }

private:
    int end() const { return _options.from + _options.inputs; }

    Sample Input(int number) const {
        // A generator is made from the seed and the number alone, so the result does not depend on
        // the inputs before it. Blame and Tour rely on this to make the same input again in
        // another process.
        Random random(Random(_options.seed).Next() + Random(number).Next());
        const Sample& sample = random.Pick(_samples);
        return {sample.place, Mutate(sample.text, random)};
    }

    // The engine catches what is thrown and logs it; here that is a fault. Gives whether no error was logged either.
    bool Try(Player& player, const Reader::Step& step, const Sample& input) const {
        // What earlier inputs logged must be cleared first, or it would be held against this one.
        player.witness.Forget();
        if (_reader.put)
            _reader.put(player, input);
        step(player, input);
        if (!player.witness.exceptions.all().empty())
            throw DriveError("exception: {}", player.witness.exceptions.all().front());
        return player.witness.errors.all().empty();
    }

    // Gives whether the input was accepted, after checking what an accepted one has left.
    bool Read(Player& player, const Sample& input) const {
        const bool accepted = Try(player, _reader.read, input);
        if (accepted && _reader.check)
            _reader.check();
        return accepted;
    }

    // The app must carry out every step of the tour and leave sound progress. Only where it has refused a damaged
    // value with an error may a step fail, and the tour ends there. Gives whether it went to the end.
    bool UseNewApp(Player& player, const Sample& input) const {
        try {
            Try(player, _reader.tour, input);
        } catch (const DriveError&) {
            // An exception counts as a fault even if an error was logged too, so it is looked at
            // before the errors.
            if (!player.witness.exceptions.all().empty())
                throw DriveError("exception: {}", player.witness.exceptions.all().front());
            // The step failed without any refusal being logged, so the failure itself is the
            // fault.
            if (player.witness.errors.added() == 0)
                throw;
            return false;
        }
        RequireSoundProgress(Moment::Played);
        return true;
    }

    // Mutated addresses must not reach the network.
    static Outcome WithPlayer(const std::function<void(Player&, const Report&)>& play) {
        const ScratchFolder save;
        return RunIsolated([&](const Report& report) {
            // Set inside the isolated process and before the player exists, so it is in place for
            // whatever the reader requests.
            WebRequest::SetStandIn(
                Detached{[](const std::string&, const std::string&) { return WebResponse{.error = "offline"}; }});
            Player player(save.path());
            play(player, report);
        });
    }

    // A reader that refused everything would pass without having been tested.
    void RequireSoundInputPasses(bool (Trial::*step)(Player&, const Sample&) const, bool inApp) const {
        const Outcome outcome = WithPlayer([&](Player& player, const Report&) {
            if (inApp)
                player.Launch();
            (this->*step)(player, _samples.front());
            player.RequireNoErrors();
        });
        if (!outcome.failure.empty())
            throw DriveError("on an unchanged sample, {}", outcome.failure);
    }

    void ReadRest(Player& player, const Report& report) const {
        if (_reader.needs == Needs::App)
            player.Launch();
        for (int number = _next; number < end(); ++number) {
            ExpectProgressWithin(HANG_SECONDS);
            // Sent only after the read has returned. An input that kills the process thus leaves
            // no verdict, and ReadUntilFault finds it by that.
            report(std::string(Read(player, Input(number)) ? ACCEPTED : REFUSED));
        }
    }

    void ReadUntilFault(const Report& report) {
        const Outcome outcome =
            WithPlayer([this](Player& player, const Report& verdict) { ReadRest(player, verdict); });
        for (const std::string& verdict : outcome.lines) {
            _accepted += verdict == ACCEPTED;
            // With tourEvery at 10, accepted inputs go on tour when their number divides by 10,
            // refused ones when it divides by 50. A run of a single input tours it whatever its
            // number.
            const int tourEvery = _options.tourEvery * (verdict == ACCEPTED ? 1 : REFUSED_TOUR_RARITY);
            if (_reader.tour && (_next % tourEvery == 0 || _options.inputs == 1))
                _toTour.push_back(_next);
            ++_next;
        }
        if (outcome.failure.empty())
            return;
        // _next now stands at the first input without a verdict. Starting at 100 with 20 verdicts,
        // it is 120: that one is blamed and the next process begins at 121.
        if (_next < end())
            return Blame(_next++, outcome.failure, report);
        // Every input has its verdict, so the failure came afterwards and cannot be pinned on one
        // of them.
        ++_faults;
        report(fmt::format("{} after its last input: {}", _reader.name, outcome.failure));
    }

    void Tour(int number, const Report& report) {
        const Outcome outcome = WithPlayer([&](Player& player, const Report& cut) {
            ExpectProgressWithin(HANG_SECONDS);
            if (!UseNewApp(player, Input(number)))
                cut(std::string(CUT_SHORT));
        });
        _cutShort += std::ranges::count(outcome.lines, CUT_SHORT);
        if (!outcome.failure.empty())
            Blame(number, outcome.failure, report);
    }

    void Blame(int number, const std::string& failure, const Report& report) {
        const Sample input = Input(number);
        // Slashes in the reader's name would be taken for folders, so they become dashes.
        const std::filesystem::path file =
            _run.failures / fmt::format("{}-{}-{}.input", ReplaceAll(_reader.name, "/", "-"), _options.seed, number);
        const Result<> written = WriteFile(file, input.text);
        ++_faults;
        // If the file could not be written, its error takes the place of the path; the fault is
        // reported and counted either way.
        report(fmt::format("{} input {} ({}): {}\n  {}", _reader.name, number, input.place, failure,
                           written ? "see " + file.string() : written.error()));
    }

    const Reader& _reader;
    const MutateOptions& _options;
    const RunOptions& _run;
    std::vector<Sample> _samples;
    std::vector<int> _toTour;
    int _next;
    int _accepted = 0;
    int _cutShort = 0;
    int _faults = 0;
};

std::vector<Reader> Chosen(const std::vector<std::string>& names) {
    std::vector<Reader> readers = AllReaders();
    const auto covers = [](const std::string& name, const Reader& reader) {
        // The slash on both sides makes a name match whole parts only: "a/b" covers "a/b" and
        // "a/b/c", but not "a/bc".
        return (reader.name + "/").starts_with(name + "/");
    };
    for (const std::string& name : names) {
        if (std::ranges::none_of(readers, std::bind_front(covers, name)))
            throw DriveError("there is no reader {}; there are {}", name,
                             fmt::join(readers | std::views::transform(&Reader::name), ", "));
    }
    // With no names given, nothing is erased and all readers are tried.
    std::erase_if(readers, [&](const Reader& reader) {
        return !names.empty() &&
               std::ranges::none_of(names, [&](const std::string& name) { return covers(name, reader); });
    });
    return readers;
}

} // namespace

bool RunMutate(const MutateOptions& mutate, const RunOptions& run) {
    const std::vector<Reader> readers = Chosen(mutate.readers);
    std::vector<Job> jobs;
    for (const Reader& reader : readers) {
        // The job holds references to the reader and the options, so readers must stay unchanged
        // until RunIsolated has returned.
        jobs.push_back([&](const Report& report) {
            ExpectProgressWithin(0);
            Trial(reader, mutate, run).Run(report);
        });
    }
    size_t faults = 0;
    RunIsolated(jobs, run.jobs, [&](size_t job, Outcome outcome) {
        if (!outcome.failure.empty())
            outcome.lines.push_back(fmt::format("{}: {}", readers[job].name, outcome.failure));
        // A trial that ran to its end has a summary as its last line, which is no fault: 2 faults
        // and a summary are 3 lines, less 1. One that failed has no summary, and the line added
        // above counts as a fault.
        faults += outcome.lines.size() - outcome.failure.empty();
        fmt::print("{}\n", fmt::join(outcome.lines, "\n"));
        std::fflush(stdout);
    });
    fmt::print("{} readers, {} faults\n", readers.size(), faults);
    return faults == 0;
}

} // namespace mirvel::drive
