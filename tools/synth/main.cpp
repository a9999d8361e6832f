/*
 * Renders each recipe whose name begins with the given prefix through a fresh Mix and writes it as
 * a WAV under the output folder, printing its size. The first write that fails ends the run with a
 * failure code, and sounds written before it stay.
 */
#include <CLI/CLI.hpp>

#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "tools/synth/Recipe.h"

int main(int argc, char** argv) {
    using namespace mirvel;

    std::string prefix;
    std::filesystem::path folder = Resources::root() / "Sound";
    CLI::App program("Writes Mirvel's sounds from their recipes.");
    program.add_option("PREFIX", prefix, "Only the sounds whose names begin so, such as Sudoku/");
    program.add_option("--out", folder, "The folder to write to")->capture_default_str();
    CLI11_PARSE(program, argc, argv);

    int written = 0;
    for (const Recipe& recipe : Recipe::All()) {
        // The default prefix is empty, which every name starts with, so a plain run writes all the
        // sounds.
        if (!recipe.name.starts_with(prefix))
            continue;
        Mix mix;
        recipe.compose(mix);
        const std::string wav = mix.ToWav();
        if (const Result<> result = WriteFile(folder / (recipe.name + ".wav"), wav); !result) {
            fmt::print(stderr, "{}\n", result.error());
            return EXIT_FAILURE;
        }
        fmt::print("{:<36}{:>7} bytes\n", recipe.name, wav.size());
        ++written;
    }
    if (written == 0) {
        fmt::print(stderr, "no sound's name begins with \"{}\"\n", prefix);
        return EXIT_FAILURE;
    }
    fmt::print("{} sounds\n", written);
}
