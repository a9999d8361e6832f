/*
 * Splits bracket-tagged text into spans that each carry one look. Parse takes one tag or one run
 * of plain text at a time, and MarkupOf has the tag's handler translate it into angle-bracket
 * markup. SpanWriter keeps a stack of looks from that markup and gives the current one to the text
 * that follows.
 */
#include "ui/toolkit/controls/UBBParser.h"

#include "engine/core/Format.h"
#include "engine/graphics/Palette.h"

namespace mirvel {
namespace {

constexpr float LARGEST_SIZE = 400;

std::unique_ptr<UBBParser>& Installed() {
    static auto parser = std::make_unique<UBBParser>();
    return parser;
}

// Collects spans. Each opening tag pushes a look, and each closing tag returns to the one before.
class SpanWriter {
public:
    void Write(std::string_view text) {
        // A span starts only when text follows a changed look, so neighbouring tags leave no empty
        // spans. The flag starts true, so the first Write creates the span that back() needs.
        if (std::exchange(_lookChanged, false))
            _spans.push_back(_looks.back());
        _spans.back().text += text;
    }

    void Apply(std::string_view markup) {
        if (markup == "<br>")
            return Write("\n");
        if (markup.size() < 3)
            return;
        _lookChanged = true;
        if (markup.starts_with("</")) {
            // Pops the look opened last, whatever the tag's name, and keeps the base look when
            // there are too many closing tags.
            if (_looks.size() > 1)
                _looks.pop_back();
            return;
        }
        markup = markup.substr(1, markup.size() - 2);
        // Without an equals sign, npos + 1 wraps to 0 and value is the whole markup.
        const std::string_view value = markup.substr(markup.find('=') + 1);
        TextSpan look = _looks.back();
        look.underline = look.underline || markup == "u";
        if (const auto paint = markup.starts_with("color=") ? Paint::Parse(value) : std::nullopt)
            look.color = paint->color();
        if (const auto size = markup.starts_with("size=") ? ParseFloat(value) : std::nullopt)
            look.size = std::clamp(*size, 1.0f, LARGEST_SIZE);
        // Pushed even when the value could not be read, so that the closing tag has its own look
        // to pop.
        _looks.push_back(look);
    }

    std::vector<TextSpan> Take() { return std::move(_spans); }

private:
    std::vector<TextSpan> _spans;
    std::vector<TextSpan> _looks{1};
    bool _lookChanged = true;
};

} // namespace

UBBParser::UBBParser() {
    handlers["color"] = handlers["size"] =
        handlers["u"] = [](const std::string& tag, bool end, const std::string& attr) {
            return end ? "</" + tag + ">" : "<" + tag + (attr.empty() ? "" : "=" + attr) + ">";
        };
    handlers["b"] = handlers["i"] = [](const std::string&, bool, const std::string&) { return ""; };
}

UBBParser& UBBParser::inst() {
    return *Installed();
}

void UBBParser::SetInst(std::unique_ptr<UBBParser> parser) {
    Installed() = std::move(parser);
}

std::optional<std::string> UBBParser::MarkupOf(std::string_view tag) const {
    const bool end = tag.starts_with('/');
    tag.remove_prefix(end ? 1 : 0);
    const size_t equals = tag.find('=');
    const auto handler = handlers.find(std::string(tag.substr(0, equals)));
    // Null leaves the tag in the text, while an empty string from a handler removes it without
    // effect.
    if (handler == handlers.end())
        return std::nullopt;
    return handler->second(handler->first, end, std::string(equals == tag.npos ? "" : tag.substr(equals + 1)));
}

std::vector<TextSpan> UBBParser::Parse(std::string_view text) const {
    SpanWriter writer;
    while (!text.empty()) {
        const size_t close = text.starts_with('[') ? text.find(']') : text.npos;
        if (const auto markup = close == text.npos ? std::nullopt : MarkupOf(text.substr(1, close - 1))) {
            writer.Apply(*markup);
            text.remove_prefix(close + 1);
        } else {
            // Searches from 1 so that a bracket opening no known tag is consumed as text and the
            // loop advances: "[[u]x" yields "[" and then the tag.
            const std::string_view plain = text.substr(0, text.find('[', 1));
            writer.Write(plain);
            text.remove_prefix(plain.size());
        }
    }
    return writer.Take();
}

} // namespace mirvel
