#pragma once

#include "engine/core/Log.h"
#include "tools/drive/player/Player.h"

namespace mirvel::drive {

// Data from outside, and the place that the app takes it from.
struct Sample {
    std::string place; // A resource file or a preference key, say.
    std::string text;
};

// What has to be there for a reader to read.
enum class Needs {
    Nothing,
    App, // A running one, which is kept from input to input.
};

// Code that takes data from outside, as `mirvel-drive mutate` sees it. It may refuse an input by logging an error;
// it may not crash, hang or throw.
struct Reader {
    using Step = std::function<void(Player& player, const Sample& input)>;

    std::string name;
    // Sound inputs, from which the others are made. Called before any app starts.
    std::function<std::vector<Sample>()> samples;
    Step put; // Optional: leaves the input where the app will find it.
    Step read;
    // Optional: what an accepted input must have left. A fault throws a DriveError.
    std::function<void()> check;
    Needs needs = Needs::Nothing;
    // Optional, and only for some inputs: starts a new app on what `put` has left, and uses it.
    Step tour;
};

// In the file of the readers' table: const bool registered = RegisterReaders(&Table);
bool RegisterReaders(std::vector<Reader> (*table)());
// Sorted by name.
std::vector<Reader> AllReaders();

// For samples that have no place.
std::function<std::vector<Sample>()> Texts(std::vector<std::string> texts);

// Turns a parser's failure into a reader's refusal.
template <class T>
bool Accepted(const Result<T>& parsed) {
    if (!parsed)
        Log::Error("{}", parsed.error());
    return static_cast<bool>(parsed);
}

// Plays script commands, drawing the screen after each. One that cannot be carried out is a fault.
void PlayCommands(Player& player, std::string_view commands);

} // namespace mirvel::drive
