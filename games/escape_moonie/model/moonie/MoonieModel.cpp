/*
 * Turns the text of paint colours into a checked list and gives access to the one shared model
 * object. The object is made on the first call of inst().
 */
#include "games/escape_moonie/model/moonie/MoonieModel.h"

#include "engine/core/Format.h"

namespace mirvel::moonie {
namespace {

constexpr size_t COLOR_FIELDS = 5;
constexpr int MAX_CHANNEL = 255;

// The first field is counted but not read: "7,255,0,0,255" gives opaque red.
std::optional<Color> ParseColor(std::string_view line) {
    const std::vector<std::string> fields = Split(line, ',');
    if (fields.size() != COLOR_FIELDS)
        return std::nullopt;
    std::array<int, COLOR_FIELDS - 1> channels{};
    for (size_t index = 0; index < channels.size(); ++index) {
        // A field that is no number becomes -1, so the range check below refuses it too.
        channels[index] = ParseInt(fields[index + 1]).value_or(-1);
        if (channels[index] < 0 || channels[index] > MAX_CHANNEL)
            return std::nullopt;
    }
    return Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

MoonieModel& MoonieModel::inst() {
    static MoonieModel model;
    return model;
}

Result<std::vector<Color>> MoonieModel::ParseColors(std::string_view text) {
    std::vector<Color> colors;
    // Blank lines are skipped. One bad line refuses the whole text.
    for (const std::string& line : Split(text, '\n')) {
        if (const std::optional<Color> color = ParseColor(line))
            colors.push_back(*color);
        else if (!Trim(line).empty())
            return Fail("\"{}\" is no colour", line);
    }
    // Extra colours are allowed, and stay in the list.
    if (colors.size() < FIGURE_TYPES)
        return Fail("{} colours are too few", colors.size());
    return colors;
}

} // namespace mirvel::moonie
