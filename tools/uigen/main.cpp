/*
 * Generates C++ from UI layouts: a class header for each component, and a binder header and source
 * for each package. Generate reads all the designs before it writes anything, so a layout that
 * can't be read leaves the output untouched.
 */
#include <fmt/format.h>

#include <fstream>

#include "tools/uigen/ClassWriter.h"

namespace {

namespace fs = std::filesystem;
using namespace mirvel::uigen;

constexpr const char* USAGE =
    "usage: mirvel-uigen UI_FOLDER OUT_FOLDER (writes the component classes of every package)";

// An unchanged file keeps its date, so that editing a layout recompiles nothing.
void WriteIfChanged(const fs::path& file, const std::string& text) {
    // A missing file fails the first test and so gets written. The reader is closed when this
    // statement ends, before the same file is opened for writing.
    if (std::ifstream old(file); old && std::string(std::istreambuf_iterator<char>(old), {}) == text)
        return;
    fs::create_directories(file.parent_path());
    // The flush brings a failed write to light while the stream can still be tested.
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void Generate(const fs::path& uiFolder, const fs::path& outFolder) {
    const Designs designs = ReadDesigns(uiFolder);
    const ClassWriter writer(designs);
    for (const auto& [reference, design] : designs.components)
        WriteIfChanged(outFolder / (reference + ".h"), writer.ClassHeader(design));
    for (const std::string& package : designs.packages) {
        WriteIfChanged(outFolder / package / (package + "Binder.h"), writer.BinderHeader(package));
        WriteIfChanged(outFolder / package / (package + "Binder.cpp"), writer.BinderSource(package));
    }
}

} // namespace

int main(int count, char** arguments) {
    // The exit code is 2 for wrong usage, 1 for a failed run and 0 for help.
    if (count != 3) {
        const bool help = count == 2 && std::string_view(arguments[1]) == "--help";
        fmt::print(help ? stdout : stderr, "{}\n", USAGE);
        return help ? 0 : 2;
    }
    try {
        Generate(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
