/*
 * Collects the tables that other files register and builds one sorted list of readers from them on
 * request, with helpers for samples and scripted play.
 */
#include "tools/drive/mutation/Reader.h"

#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

std::vector<std::vector<Reader> (*)()>& Tables() {
    // Created on first use, because registrations run during static initialisation, whose order
    // across files is not fixed.
    static std::vector<std::vector<Reader> (*)()> tables;
    return tables;
}

} // namespace

bool RegisterReaders(std::vector<Reader> (*table)()) {
    Tables().push_back(table);
    return true;
}

std::vector<Reader> AllReaders() {
    std::vector<Reader> readers;
    for (const auto table : Tables())
        std::ranges::move(table(), std::back_inserter(readers));
    // Sorting also hides that registration order, so the list comes out alike.
    std::ranges::sort(readers, {}, &Reader::name);
    return readers;
}

std::function<std::vector<Sample>()> Texts(std::vector<std::string> texts) {
    std::vector<Sample> samples;
    for (std::string& text : texts)
        samples.push_back({.text = std::move(text)});
    return [samples] { return samples; };
}

void PlayCommands(Player& player, std::string_view commands) {
    for (const ScriptLine& line : ParseScript(commands)) {
        RunCommand(player, line);
        player.Look();
    }
}

} // namespace mirvel::drive
