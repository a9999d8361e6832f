/*
 * Reads the command line, opens the saved data, registers the app, loads the first scene and runs
 * the window. The first step that fails ends Play, and its message goes to stderr with a failing
 * exit code.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/App.h"
#include "engine/core/Random.h"
#include "engine/system/Prefs.h"
#include "engine/window/DesktopWindow.h"
#include "framework/config/GlobalData.h"

namespace {

using namespace mirvel;
namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as the XDG convention asks. With /data the folder is
    // /data/mirvel; with no HOME either, it lies under the current directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "mirvel";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/mirvel";
}

Result<> Play(const fs::path& dataFolder, const std::string& scene) {
    Random::inst() = Random(std::random_device()());
    // Has to precede Register, which reads the preference folder to place the bundle cache.
    if (Result<> opened = Prefs::Open(dataFolder); !opened)
        return opened;
    App::Register();
    if (Result<> started = App::Start(scene); !started)
        return started;
    // Opened last, so a wrong scene name is reported without a window appearing.
    const auto window = DesktopWindow::Open("Mirvel");
    if (!window)
        return window.failure();
    (*window)->Run();
    return {};
}

} // namespace

int main(int argc, char** argv) {
    fs::path dataFolder = DefaultDataFolder();
    std::string scene;
    CLI::App program("Mirvel, a collection of puzzles that train the brain.");
    program.add_option("--scene", scene, "Open this scene, such as a level editor, in place of the game")
        ->type_name("NAME");
    program.add_option("--data-dir", dataFolder, "Where progress is saved")->type_name("DIR")->capture_default_str();
    program.set_version_flag("--version", fmt::format("Mirvel {}", GlobalData::CLIENT_VERSION));
    // The macro returns from main by itself after --help, --version or a bad option.
    CLI11_PARSE(program, argc, argv);

    const Result<> played = Play(dataFolder, scene);
    if (!played)
        fmt::print(stderr, "mirvel: {}\n", played.error());
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
