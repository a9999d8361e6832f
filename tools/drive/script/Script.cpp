/*
 * Turns script text into commands and runs them on a Player. ParseScript cuts the text into
 * numbered lines of words, RunCommand finds the command by its first word, launches the app if
 * needed, and passes on the remaining words as Arguments. Commands and facts sit in two registries
 * that are filled by static initialisers; "expect" and "await" are registered here and join the
 * two by looking up a fact and comparing what it reads. Errors are thrown, and RunCommand puts the
 * line's number and words in front.
 */
#include "tools/drive/script/Script.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Format.h"

namespace mirvel::drive {
namespace {

// Lets numbers differ by one hundredth: 0.50 meets 0.51 but not 0.52.
constexpr double NUMBER_TOLERANCE = 0.011;

template <class Entry>
std::map<std::string_view, Entry>& Registry() {
    // There is one map for each type of entry, made at its first use, since other files register
    // during static initialisation. The keys are views, so an entry's name must live as long as
    // the program, as a literal does.
    static std::map<std::string_view, Entry> entries;
    return entries;
}

template <class Entry>
bool Register(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        if (!Registry<Entry>().emplace(entry.name, entry).second)
            throw DriveError("{} is registered twice", entry.name);
    }
    return true;
}

template <class Entry>
const Entry& Named(std::string_view name) {
    const auto entry = Registry<Entry>().find(name);
    if (entry == Registry<Entry>().end())
        throw DriveError("{} is not one of: {}", name, fmt::join(Registry<Entry>() | std::views::keys, " "));
    return entry->second;
}

// "[not] FACT ARGUMENTS... [VALUE]". A fact that counts also meets a missing value when it is above 0.
class Expectation {
public:
    explicit Expectation(const Arguments& words)
        : _negated(words[0] == "not"), _fact(Named<Fact>(words[_negated])), _arguments(words.From(_negated + 1)) {
        if (_arguments.size() != _fact.arguments && _arguments.size() != _fact.arguments + 1)
            throw DriveError("{} takes {} arguments and a value", _fact.name, _fact.arguments);
    }

    bool IsMet(Player& player) {
        _seen = _fact.read(player, _arguments);
        return Matches() != _negated;
    }
    const std::string& seen() const { return _seen; }

private:
    bool Matches() const {
        const auto number = ParseDouble(_seen);
        // No value was given. The texts "true" and "3" meet this, "0" and "false" do not.
        if (_arguments.size() == _fact.arguments)
            return _seen == "true" || number.value_or(0) > 0;
        const std::string& wanted = _arguments[_fact.arguments];
        const auto wantedNumber = ParseDouble(wanted);
        // Two numbers are compared as numbers, so "1.0" meets "1". If either side is not a number,
        // the texts must be equal.
        return number && wantedNumber ? std::abs(*number - *wantedNumber) < NUMBER_TOLERANCE : _seen == wanted;
    }

    bool _negated;
    const Fact& _fact;
    Arguments _arguments;
    std::string _seen;
};

void Expect(Player& player, const Arguments& words) {
    if (Expectation expectation(words); !expectation.IsMet(player))
        throw DriveError("saw \"{}\"", expectation.seen());
}

void Await(Player& player, const Arguments& words) {
    Expectation expectation(words);
    // The same expectation reads its fact afresh at each check, where Expect reads it once.
    player.WaitUntil([&] { return expectation.IsMet(player); }, "that");
}

const bool registered = RegisterCommands({{"expect", Expect}, {"await", Await}});

} // namespace

const std::string& Arguments::operator[](size_t index) const {
    return index < size() ? _words[index] : throw DriveError("argument {} is missing", index + 1);
}

int Arguments::Int(size_t index) const {
    const auto number = ParseInt((*this)[index]);
    return number ? *number : throw DriveError("{} is not a whole number", _words[index]);
}

float Arguments::Float(size_t index) const {
    const auto number = ParseFloat((*this)[index]);
    return number ? *number : throw DriveError("{} is not a number", _words[index]);
}

Vec2 Arguments::Point(const Player& player, size_t index) const {
    const std::vector<std::string> halves = Split((*this)[index], ',');
    // Without exactly one comma the word is taken as a path. "10,20" gives the point (10, 20), and
    // "10,x" throws.
    if (halves.size() != 2)
        return player.Locate(_words[index]);
    return {Arguments(halves).Float(0), Arguments(halves).Float(1)};
}

bool RegisterCommands(std::initializer_list<Command> commands) {
    return Register(commands);
}

bool RegisterFacts(std::initializer_list<Fact> facts) {
    return Register(facts);
}

// A third line of `tap a; wait 2 # x` gives {tap, a} and {wait, 2}, both with the number 3, so
// that errors point into the source.
std::vector<ScriptLine> ParseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    for (const std::string& source : Split(text, '\n')) {
        lines.push_back({++number});
        std::istringstream stream(source);
        for (std::string word; (stream >> std::ws).peek() != '#';) {
            // This must be looked up before the word is read, because std::quoted strips the
            // quotes. A semicolon inside quotes then stays part of the word.
            const bool quoted = stream.peek() == '"';
            if (!(stream >> std::quoted(word)))
                break;
            // A semicolon counts at the end of a word or alone: "a;b" stays one word. After a
            // closing quote, it is read as a word of its own.
            const bool ends = !quoted && word.ends_with(';');
            if (quoted || word != ";")
                lines.back().words.push_back(word.substr(0, word.size() - ends));
            if (ends)
                lines.push_back({number});
        }
    }
    // Drops what blank lines, comments and a closing semicolon leave behind. Users of the lines
    // read words[0] without asking.
    std::erase_if(lines, [](const ScriptLine& line) { return line.words.empty(); });
    return lines;
}

void RunCommand(Player& player, const ScriptLine& line) {
    try {
        // The name is looked up before the launch, so an unknown command fails without starting
        // the app.
        const Command& command = Named<Command>(line.words[0]);
        if (command.needsApp && !player.launched())
            player.Launch();
        command.run(player, Arguments(line.words).From(1));
    } catch (const std::exception& error) {
        throw DriveError("{}: {}: {}", line.number, fmt::join(line.words, " "), error.what());
    }
}

void RunCommands(Player& player, std::string_view text) {
    for (const ScriptLine& line : ParseScript(text))
        RunCommand(player, line);
}

} // namespace mirvel::drive
