/*
 * Alters a copy of a text in place, without parsing it. Mutate wraps the copy and the random
 * source in a Surgery, then applies weighted picks from CHANGES until the text differs from the
 * original and chance says stop. A change finds its target by looking at single bytes: a run of
 * digits or letters, an item between separators, or a bracketed group. Every choice draws on the
 * one Random passed in, so its state and the original together settle the result.
 */
#include "tools/drive/mutation/Mutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/core/Format.h"

namespace mirvel::drive {
namespace {

// If each change alters the text, 60% of results have one change, 24% have two and about 10% have
// three.
constexpr float CHANCE_OF_ANOTHER_CHANGE = 0.4f;
constexpr int LONGEST_CUT = 24;
constexpr int MOST_REPEATS = 300;
constexpr size_t MOST_REPEATED_BYTES = 30'000;
// A parser that recurses once per bracket needs a depth limit of its own to get through this.
constexpr size_t NESTING_DEPTH = 20'000;

// Many sit on the edge of a type: 2147483647 is the largest 32-bit int, 4294967296 is one past the
// unsigned range, 1e39 is too large for a float, and 46341 is the smallest int whose square
// overflows 32 bits.
constexpr std::array EDGE_NUMBERS{
    "0",          "-1",          "1",          "2",     "-7",   "16",    "64",
    "255",        "1000",        "46341",      "65536", "0.5",  "1e-30", "1000000000",
    "2147483647", "-2147483648", "4294967296", "1e30",  "1e39", "-1e38", "9223372036854775807"};
constexpr std::array OTHER_VALUES{"null", "true", "false", "0", "[]", "{}", "\"\"", "[[]]", "nan", ""};
constexpr std::array FRAGMENTS{
    "{0}", "{9}",          "{0:D999999999}", "{0:F999}", "{-1}",  "{",     "}",  "%s%n",    "[b]", "[/b]",
    "[",   "[size=99999]", "[img]",          "<",        "&#0;",  "&amp;", "\\", "\\u0000", "\"",  "\n",
    "../", "\xFF",         "\xC3",           "🙂",     "\u202E"};
// The colon is left out, so a JSON key and its value move together as one item.
constexpr std::string_view SEPARATORS = ",;|#\n";

// `at` must not pass the end of the text, but `size` may: substr and replace cut it short there.
struct Span {
    size_t at = 0;
    size_t size = 0;
};

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool IsNumeric(char byte) {
    return IsDigit(byte) || byte == '-' || byte == '.';
}

// The cast is needed because isalpha is undefined for negative values. Bytes with the top bit set
// count as letters, which keeps UTF-8 characters whole within a word.
bool IsLetter(char byte) {
    return std::isalpha(static_cast<unsigned char>(byte)) || byte == '_' || (byte & 0x80);
}

bool IsSeparator(char byte) {
    return SEPARATORS.find(byte) != std::string_view::npos;
}

bool Opens(char byte) {
    return byte == '[' || byte == '{';
}

bool Closes(char byte) {
    return byte == ']' || byte == '}';
}

// One text under the knife. A change that finds nothing to work on gets an empty span at the start.
class Surgery {
public:
    Surgery(std::string& text, Random& random) : _text(text), _random(random) {}

    void UseEdgeNumber() { Replace(AnyRun(IsNumeric), _random.Pick(EDGE_NUMBERS)); }
    void UseSmallNumber() { Replace(AnyRun(IsNumeric), std::to_string(_random.Range(0, 12))); }
    // Source and target are drawn separately and may be the same run, which changes nothing. Of
    // returns a copy, so the replacement does not point into the text being edited.
    void BorrowNumber() { Replace(AnyRun(IsNumeric), Of(AnyRun(IsNumeric))); }
    void BorrowWord() { Replace(AnyRun(IsLetter), Of(AnyRun(IsLetter))); }
    void ChangeType() { Replace(_random.Chance(0.5f) ? AnyRun(IsNumeric) : AnyGroup(), _random.Pick(OTHER_VALUES)); }
    void BorrowItem() { Replace(AnyItem(), Of(AnyItem())); }

    void NudgeNumber() {
        const Span number = AnyRun(IsNumeric);
        // The sum is made in 64 bits, so 2147483647 can become 2147483648 instead of overflowing.
        // What does not parse counts as 0.
        Replace(number, std::to_string(int64_t{ParseInt(Of(number)).value_or(0)} + _random.Range(-2, 3)));
    }

    // These two are for boards written as one long run of characters.
    void BorrowByte() { Replace({Anywhere(), 1}, Of({Anywhere(), 1})); }

    void ChangeDigit() {
        const Span number = AnyRun(IsDigit);
        Replace({number.at + Below(number.size), 1}, std::to_string(_random.Range(0, 10)));
    }

    void EmptyGroup() {
        // Besides skipping "[]", the test keeps size - 2 from wrapping around when no group was
        // found.
        if (const Span group = AnyGroup(); group.size > 2)
            Replace({group.at + 1, group.size - 2}, "");
    }

    void DropItem() {
        const Span item = AnyItem();
        const bool followsSeparator = item.at > 0 && IsSeparator(_text[item.at - 1]);
        // One separator goes with the item. In "[1,2,3]", dropping 2 removes ",2", and dropping 1,
        // which follows no separator, removes "1,".
        Replace({item.at - followsSeparator, item.size + 1}, "");
    }

    void RepeatItem() {
        const Span item = AnyItem();
        const char separator = item.at > 0 && IsSeparator(_text[item.at - 1]) ? _text[item.at - 1] : ',';
        std::string copies;
        // The size is tested before each copy, so the last one may pass the limit: an item of
        // 10,000 bytes stops after three copies, at 30,003 bytes.
        for (int count = _random.Chance(0.9f) ? 1 : _random.Range(2, MOST_REPEATS);
             count > 0 && copies.size() < MOST_REPEATED_BYTES; --count)
            copies += Of(item) + separator;
        // Copies go in front of the item, each ending in its separator: repeating 2 in "[1;2]"
        // inserts "2;" and gives "[1;2;2]".
        Replace({item.at, 0}, copies);
    }

    void InsertFragment() { Replace({AnyRun(IsLetter).at, 0}, _random.Pick(FRAGMENTS)); }
    void ChangeByte() { Replace({Anywhere(), 1}, std::string(1, static_cast<char>(_random.Next()))); }
    void CutBytes() { Replace({Anywhere(), 1 + Below(LONGEST_CUT)}, ""); }
    void CopyBytes() { Replace({Anywhere(), 0}, Of({Anywhere(), 1 + Below(LONGEST_CUT)})); }
    void Truncate() { _text.resize(Anywhere()); }
    void NestDeeply() { Replace(AnyGroup(), std::string(NESTING_DEPTH, '[') + std::string(NESTING_DEPTH, ']')); }

private:
    // The test for 0 avoids a division by zero, and 0 is a valid position even in an empty text.
    size_t Below(size_t limit) { return limit == 0 ? 0 : _random.Next() % limit; }
    size_t Anywhere() { return Below(_text.size()); }
    std::string Of(Span span) const { return _text.substr(span.at, span.size); }
    void Replace(Span span, std::string_view with) { _text.replace(span.at, span.size, with); }

    // A place whose byte `fits`. Half of them lie near the start, where sizes and counts tend to be.
    template <class Fits>
    std::optional<size_t> AnyPlace(Fits fits) {
        std::vector<size_t> places;
        for (size_t at = 0; at < _text.size(); ++at) {
            if (fits(at))
                places.push_back(at);
        }
        if (places.empty())
            return std::nullopt;
        // The skewed half draws a limit first and then a place below it. With four places, that
        // draw takes the first about 52% of the time and the last about 6%.
        return places[Below(_random.Chance(0.5f) ? places.size() : 1 + Below(places.size()))];
    }

    Span AnyRun(bool (*belongs)(char)) {
        const auto start =
            AnyPlace([&](size_t at) { return belongs(_text[at]) && (at == 0 || !belongs(_text[at - 1])); });
        if (!start)
            return {};
        const auto first = _text.begin() + static_cast<ptrdiff_t>(*start);
        return {*start, static_cast<size_t>(std::find_if_not(first, _text.end(), belongs) - first)};
    }

    // From `start` to the next separator or closing bracket of the same depth.
    Span ItemAt(size_t start) const {
        size_t end = start;
        // Separators inside nested brackets are passed over: in "[1,[2,3],4]", the item that
        // starts at 3 is "[2,3]". Brackets within quoted strings count too.
        for (int depth = 0; end < _text.size() && (depth > 0 || !(IsSeparator(_text[end]) || Closes(_text[end])));
             ++end)
            depth += Opens(_text[end]) - Closes(_text[end]);
        return {start, end - start};
    }

    Span AnyItem() {
        return ItemAt(AnyPlace([&](size_t at) {
                          return at == 0 || IsSeparator(_text[at - 1]) || Opens(_text[at - 1]);
                      }).value_or(0));
    }

    // With its brackets.
    Span AnyGroup() {
        const auto start = AnyPlace([&](size_t at) { return Opens(_text[at]); });
        if (!start)
            return {};
        size_t end = *start + 1;
        // Either kind of closing bracket ends either kind of group, and a group that is never
        // closed runs to the end of the text.
        for (int depth = 1; end < _text.size() && depth > 0; ++end)
            depth += Opens(_text[end]) - Closes(_text[end]);
        return {*start, end - *start};
    }

    std::string& _text;
    Random& _random;
};

struct Change {
    void (Surgery::*make)();
    int percent;
};

// The percentages must add up to 100. If they came to less, the last entry would silently take the
// rest.
constexpr std::array<Change, 18> CHANGES{{
    {&Surgery::UseEdgeNumber, 18},
    {&Surgery::UseSmallNumber, 7},
    {&Surgery::NudgeNumber, 7},
    {&Surgery::BorrowNumber, 5},
    {&Surgery::ChangeDigit, 4},
    {&Surgery::BorrowWord, 5},
    {&Surgery::ChangeType, 6},
    {&Surgery::EmptyGroup, 5},
    {&Surgery::DropItem, 8},
    {&Surgery::RepeatItem, 7},
    {&Surgery::BorrowItem, 4},
    {&Surgery::InsertFragment, 6},
    {&Surgery::ChangeByte, 4},
    {&Surgery::BorrowByte, 5},
    {&Surgery::CutBytes, 4},
    {&Surgery::CopyBytes, 2},
    {&Surgery::Truncate, 2},
    {&Surgery::NestDeeply, 1},
}};

const Change& AnyChange(Random& random) {
    int die = random.Range(0, 100);
    // A die of 20 drops to 2 after the first entry and to -5 after the second, which is chosen.
    // The search leaves out the last entry, so falling through yields that entry and not the end
    // iterator.
    return *std::find_if(CHANGES.begin(), CHANGES.end() - 1,
                         [&](const Change& change) { return (die -= change.percent) < 0; });
}

} // namespace

std::string Mutate(std::string_view original, Random& random) {
    std::string text(original);
    Surgery surgery(text, random);
    // A change may do nothing, or undo an earlier one, so equality with the original always forces
    // another round.
    while (text == original || random.Chance(CHANCE_OF_ANOTHER_CHANGE))
        (surgery.*AnyChange(random).make)();
    return text;
}

} // namespace mirvel::drive
