#pragma once

#include "engine/core/Result.h"
#include "teaser/text/XMLNode.h"

namespace mirvel::teaser {

// Reads the small dialect of XML that the game's string tables are written in. It differs from the standard:
// entities stay as they are, only spaces separate the parts of a tag, a value ends at either kind of quote,
// an end tag closes whatever is open, and "/>" needs a space or an attribute before it.
class XMLParser {
public:
    // The root has no name; the document's elements are its children.
    static Result<XMLNode> Parse(std::string_view content);

private:
    explicit XMLParser(std::string_view content) : _rest(content) {}

    Result<> ReadTag();
    Result<> OpenElement(const std::string& name);
    // True when the tag ends its element too.
    bool ReadAttributes();
    void ReadAttribute();

    bool Skip(std::string_view text);
    // Also passes over the marker. Without one, it takes the rest.
    std::string_view TakeThrough(std::string_view marker);
    std::string_view TakeUntilAny(std::string_view characters);
    // Up to one of the characters or the end of the tag.
    std::string_view TakeInsideTag(std::string_view characters);

    std::string_view _rest;
    std::string _pendingText;
    std::vector<XMLNode*> _open; // The root first, the current node last.
};

} // namespace mirvel::teaser
