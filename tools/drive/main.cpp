/*
 * Turns the command line into one run and its result into the exit code. Program binds the options
 * to its fields, and parsing a subcommand stores that subcommand's action in chosen instead of
 * running it. Once parsing is over and the log level is set, main calls the action, which
 * therefore sees the final values of the options. True becomes exit code 0; false or an exception
 * becomes 1.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "engine/core/Log.h"
#include "tools/drive/runs/Runs.h"

namespace {

using namespace mirvel;
using namespace mirvel::drive;

// The command line's values, and what each command does with them.
struct Program {
    CLI::App app{"Plays Mirvel without a window, on a virtual clock. See docs/drive.md.", "mirvel-drive"};
    // hardware_concurrency may return 0 when the number is unknown, so at least one job is kept.
    RunOptions run{.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
                   .failures = "build/failures"};
    SweepOptions sweep;
    GalleryOptions gallery;
    MonkeyOptions monkey;
    MutateOptions mutate;
    std::vector<std::filesystem::path> scripts;
    std::vector<std::string> settings;
    // Shared by "do", "look" and "bench". That works because a single subcommand runs per start,
    // but a default set here would reach all three.
    std::string text;
    // Kept as text for the parser; the action of "sweep" turns it into a Way.
    std::string way = "answer";
    std::filesystem::path picture;
    // Belongs to "kill" together with times; "monkey" and "mutate" have seeds of their own.
    uint64_t seed = 1;
    int times = 200;
    bool verbose = false;
    // Empty until a subcommand has been parsed.
    std::function<bool()> chosen;

    // Adds a subcommand and returns it so that options can be chained on. The callback holds this,
    // and the options hold references to fields, so a Program must stay where it was built and not
    // be copied or moved.
    CLI::App& Command(const char* name, const char* description, std::function<bool()> action) {
        return *app.add_subcommand(name, description)->callback([this, action] { chosen = action; });
    }

    Program() {
        // Exactly one subcommand is required, so chosen is set after a successful parse.
        // Subcommands inherit fallthrough when they are created, so it has to be set before the
        // first Command call; it lets "-j 4" stand after the subcommand's name as well.
        app.require_subcommand(1)->fallthrough();
        // Prints the error alone, without the hint about help that the library adds by default.
        app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
        // The environment variable counts when the option is absent from the command line.
        app.add_option("-j,--jobs", run.jobs, "How many copies of the app run at once")
            ->envname("MIRVEL_JOBS")
            ->check(CLI::PositiveNumber);
        app.add_option("--failures", run.failures, "Where pictures of failures go");
        app.add_flag("-v,--verbose", verbose, "Show the app's log");

        Command("run", "Play scripts, or all .play files in folders", [this] { return RunScripts(scripts, run); })
            .add_option("SCRIPT", scripts)
            ->required()
            ->check(CLI::ExistingPath);
        Command("do", "Play script commands parted by ;", [this] { return RunInline(text, run); })
            .add_option("COMMANDS", text)
            ->required();

        CLI::App& sweeping = Command("sweep", "Win every stage through its window", [this] {
            // Evaluated when the action runs, not here, so it sees the parsed word. The check on
            // "--by" admits two words, so what is not "hints" is "answer".
            sweep.way = way == "hints" ? Way::Hints : Way::Answer;
            return RunSweep(sweep, run);
        });
        sweeping.add_option("GAME", sweep.games, "GameName members or TEASER; all by default");
        sweeping.add_option("--by", way)->check(CLI::IsMember({"answer", "hints"}));
        sweeping.add_option("--every", sweep.every, "Only every K-th stage")->check(CLI::PositiveNumber);

        CLI::App& picturing = Command("gallery", "Take a picture of every screen and check its texts",
                                      [this] { return RunGallery(gallery, run); });
        picturing.add_option("DIR", gallery.folder)->required();
        picturing.add_option("--lang", gallery.language);
        picturing.add_option("--theme", gallery.theme);
        picturing.add_option("--only", gallery.only, "Only pictures whose names contain this");

        // "look" is not handed the run options, so the number of jobs has no effect on it.
        CLI::App& looking = Command("look", "Draw one component, without its code",
                                    [this] { return RunLook(text, picture, settings); });
        looking.add_option("PACKAGE/ITEM", text)->required();
        looking.add_option("PNG", picture)->required();
        looking.add_option("PROPERTY=VALUE", settings);

        CLI::App& monkeying = Command("monkey", "Play at random", [this] { return RunMonkey(monkey, run); });
        monkeying.add_option("--seed", monkey.seed);
        monkeying.add_option("--seeds", monkey.seeds, "How many, counted up from --seed")->check(CLI::PositiveNumber);
        monkeying.add_option("--steps", monkey.steps, "For each seed")->check(CLI::PositiveNumber);

        CLI::App& mutating =
            Command("mutate", "Feed damaged data to the code that reads it", [this] { return RunMutate(mutate, run); });
        mutating.add_option("READER", mutate.readers,
                            "Such as stage/PLUMBER, or stage for all of those; all by default");
        mutating.add_option("--inputs", mutate.inputs, "For each reader")->check(CLI::PositiveNumber);
        mutating.add_option("--seed", mutate.seed);
        // Zero is allowed here, unlike for the counts, because this is a position.
        mutating.add_option("--from", mutate.from, "The number of the first input")->check(CLI::NonNegativeNumber);
        mutating.add_option("--tour-every", mutate.tourEvery, "Start a new app on every K-th table or save")
            ->check(CLI::Range(1, 1'000'000));

        CLI::App& killing = Command("kill", "Kill the app during play and check its save",
                                    [this] { return RunKill(seed, times, run); });
        killing.add_option("--times", times)->check(CLI::PositiveNumber);
        killing.add_option("--seed", seed);

        Command("bench", "Measure frame times, stage entry and memory", [this] { return RunBench(text); })
            .add_option(
                "--only", text,
                "Only screens and measures (start-picture, stage-entries, returning-player) whose names contain this");
    }
};

} // namespace

int main(int count, char** arguments) {
    Program program;
    // On a bad command line or a request for help the macro prints its text and returns from main,
    // so nothing below runs.
    CLI11_PARSE(program.app, count, arguments);
    Log::SetTerminalLevel(program.verbose ? std::optional(LogLevel::Info) : std::nullopt);
    try {
        // A failed run and an exception share the exit code 1; the message on stderr tells them
        // apart.
        return program.chosen() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
