// mirvel-stages: generates, checks and packs the stages of the games whose makers are linked in.

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/system/Resources.h"
#include "tools/stages/frame/Checker.h"
#include "tools/stages/frame/Generator.h"
#include "tools/stages/frame/MakerRegistry.h"

namespace mirvel::stages {
namespace {

namespace fs = std::filesystem;

using MakerList = std::vector<const StageMaker*>;

// Writes to stderr, which keeps stdout for results, and returns the exit code so that a caller can
// refuse and leave in one statement.
int Refuse(const std::string& reason) {
    fmt::print(stderr, "mirvel-stages: {}\n", reason);
    return EXIT_FAILURE;
}

// No names stand for every game.
Result<MakerList> FindMakers(const std::vector<std::string>& names) {
    MakerList makers;
    for (const std::string& name : names) {
        // A name that does not parse becomes DEF, so one lookup and one message serve both unknown
        // names and games without a maker. This needs DEF to have no maker of its own.
        const auto maker = Makers().find(EnumFromName<GameName>(name).value_or(GameName::DEF));
        if (maker == Makers().end())
            return Fail("{} is no game with stages (--help lists them)", name);
        // The pointers are borrowed from the registry, which keeps ownership. A game named twice
        // is listed twice and handled twice.
        makers.push_back(maker->second.get());
    }
    if (names.empty()) {
        for (const auto& [game, maker] : Makers())
            makers.push_back(maker.get());
    }
    return makers;
}

// Stops at the first game that fails; the packs of the games before it are already written and
// stay so.
int Generate(const MakerList& makers, const fs::path& resources) {
    for (const StageMaker* maker : makers) {
        const GamePlan plan = maker->Plan();
        const Result<StageTexts> texts = GenerateStages(*maker, [&](StageId first, int drafts, int attempts) {
            fmt::print(stderr, "{} from {}: {} drafts in {} attempts\n", plan.game, first.key(), drafts, attempts);
        });
        // Nothing is written for a game whose generation failed; its failure is passed on to the
        // same test as a failed write.
        const Result<> written = texts ? WritePacks(resources, plan, *texts) : texts.failure();
        if (!written)
            return Refuse(fmt::format("{}: {}", plan.game, written.error()));
        fmt::print("{}: wrote {} stages\n", plan.game, texts->size());
    }
    return EXIT_SUCCESS;
}

// Unlike Generate, this goes on after a bad game, so that one run reports on all of them.
int Check(const MakerList& makers, const fs::path& resources) {
    size_t stages = 0;
    size_t faults = 0;
    for (const StageMaker* maker : makers) {
        const GamePlan plan = maker->Plan();
        const Result<StageTexts> texts = ReadPacks(resources, plan);
        const Result<std::vector<int>> counts = ReadCatalogueCounts(resources, plan.game);
        // A failed read turns into a report with that single fault, which keeps the loop going and
        // still spoils the exit code. When both reads fail, only the packs' error is shown.
        const CheckReport report = texts && counts ? CheckStages(*maker, *texts, *counts)
                                                   : CheckReport{{texts ? counts.error() : texts.error()}};
        for (const auto& [mode, ramp] : report.difficulties) {
            // Front, back and middle are the lowest, highest and median only if the ramp is sorted
            // and not empty. For an even count the upper middle is taken: of 8 values, the fifth.
            fmt::print("{} mode {}: difficulty {:.4g} to {:.4g}, median {:.4g}\n", plan.game, mode, ramp.front(),
                       ramp.back(), ramp[ramp.size() / 2]);
        }
        for (const std::string& fault : report.faults)
            fmt::print("FAULT {} {}\n", plan.game, fault);
        // Shows a game's results as soon as it is done, even when stdout is a pipe and would be
        // buffered.
        std::fflush(stdout);
        stages += texts ? texts->size() : 0;
        faults += report.faults.size();
    }
    fmt::print("{} stages, {} faults\n", stages, faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Pack(const StageMaker& maker, const fs::path& folder, const fs::path& resources) {
    const Result<int> packed = PackEditorFiles(maker, folder, resources);
    if (!packed)
        return Refuse(packed.error());
    fmt::print("packed {} stages\n", *packed);
    return EXIT_SUCCESS;
}

// Reads until the input ends and stops at the first line that has no answer. The answers before it
// are already out by then.
int Solve(const StageMaker& maker) {
    int number = 1;
    for (std::string line; std::getline(std::cin, line); ++number) {
        const Result<std::string> answer = maker.Solve(line);
        if (!answer)
            return Refuse(fmt::format("line {}: {}", number, answer.error()));
        // The flush lets a program at the other end of a pipe wait for each answer before it sends
        // the next puzzle.
        std::cout << *answer << '\n' << std::flush;
    }
    return EXIT_SUCCESS;
}

std::string GameList() {
    std::string list = "Games:";
    for (const auto& [game, maker] : Makers())
        list += fmt::format(" {}", game);
    return list;
}

int Run(int argc, char** argv) {
    std::vector<std::string> games;
    std::string folder;
    std::string resources = Resources::root().string();

    CLI::App app("Generates, checks and packs Mirvel's stages.", "mirvel-stages");
    app.footer(GameList());
    // Exactly one subcommand must be given. Fallthrough lets --resources stand after it too, and
    // subcommands inherit that setting when they are added, so it has to be set first.
    app.require_subcommand(1)->fallthrough();
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("mirvel-stages: {}\n", error.what()); });
    app.add_option("--resources", resources, "The resource folder that holds the packs");
    CLI::App* generate = app.add_subcommand("generate", "Write the packs from fixed seeds");
    generate->add_option("GAME", games, "All games when none is named");
    CLI::App* check = app.add_subcommand("check", "Replay every answer; find duplicates, gaps and falling difficulty");
    check->add_option("GAME", games, "All games when none is named");
    CLI::App* pack = app.add_subcommand("pack", "Put an editor's files into the packs");
    // Pack and solve take a single game but store it in the same list, so FindMakers serves all
    // four subcommands.
    const auto nameGame = [&](const std::string& game) { games = {game}; };
    pack->add_option_function<std::string>("GAME", nameGame)->required();
    pack->add_option("DIR", folder, "Holds files named MODE_STAGE.json")->required()->check(CLI::ExistingDirectory);
    CLI::App* solve = app.add_subcommand("solve", "Solve one puzzle per line of input (SUDOKU, ESCAPE)");
    solve->add_option_function<std::string>("GAME", nameGame)->required();
    // Returns from Run by itself after --help or a parse error, with the exit code CLI11 chooses.
    CLI11_PARSE(app, argc, argv);

    const Result<MakerList> makers = FindMakers(games);
    if (!makers)
        return Refuse(makers.error());
    if (*generate)
        return Generate(*makers, resources);
    if (*check)
        return Check(*makers, resources);
    // The game is required for pack and solve, so the list cannot be empty here and front() is
    // valid.
    if (*pack)
        return Pack(*makers->front(), folder, resources);
    return Solve(*makers->front());
}

} // namespace
} // namespace mirvel::stages

int main(int argc, char** argv) {
    return mirvel::stages::Run(argc, argv);
}
