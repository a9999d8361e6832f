#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/graphics/TextLayout.h"

namespace mirvel {

// Reads rich text: [color=#FF0000] or [color=red], [size=36], [u], and [b] and [i], which change nothing in a face
// that is always bold. A tag without a handler stays in the text.
class UBBParser {
public:
    UBBParser();
    virtual ~UBBParser() = default;

    static UBBParser& inst();
    static void SetInst(std::unique_ptr<UBBParser> parser);

    std::vector<TextSpan> Parse(std::string_view text) const;

protected:
    // Turns a tag into markup: "<br>", "<color=red>", "</color>", "<size=36>", "</size>", "<u>", "</u>" or nothing.
    using TagHandler = std::function<std::string(const std::string& tagName, bool end, const std::string& attr)>;
    std::map<std::string, TagHandler> handlers;

private:
    std::optional<std::string> MarkupOf(std::string_view tag) const;
};

} // namespace mirvel
