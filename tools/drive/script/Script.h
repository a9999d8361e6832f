#pragma once

#include <functional>
#include <span>

#include "tools/drive/player/Player.h"

// Play scripts: see docs/drive.md. Commands and facts register themselves from tools/drive/commands/.
namespace mirvel::drive {

// The words of a line after the command's name. Reading one that is missing or of another kind throws DriveError.
class Arguments {
public:
    explicit Arguments(std::span<const std::string> words) : _words(words) {}

    size_t size() const { return _words.size(); }
    const std::string& operator[](size_t index) const;
    int Int(size_t index) const;
    float Float(size_t index) const;
    template <ScopedEnum E>
    E Enum(size_t index) const {
        return MemberNamed<E>((*this)[index]);
    }
    // "x,y", or the centre of what a path names.
    Vec2 Point(const Player& player, size_t index) const;
    Arguments From(size_t index) const { return Arguments(_words.subspan(std::min(index, size()))); }

private:
    std::span<const std::string> _words;
};

struct Command {
    std::string_view name;
    void (*run)(Player& player, const Arguments& arguments);
    bool needsApp = true; // Launches it if no line has yet.
};

// Something a script can expect, as a text. A fact that is compared with nothing must read "true".
struct Fact {
    std::string_view name;
    size_t arguments;
    std::string (*read)(Player& player, const Arguments& arguments);
};

bool RegisterCommands(std::initializer_list<Command> commands);
bool RegisterFacts(std::initializer_list<Fact> facts);

struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
};

// Commands are parted by line ends and by ";". Double quotes keep blanks in a word, and "#" starts a comment.
std::vector<ScriptLine> ParseScript(std::string_view text);

void RunCommand(Player& player, const ScriptLine& line);
void RunCommands(Player& player, std::string_view text);

} // namespace mirvel::drive
