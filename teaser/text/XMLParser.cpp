/*
 * Builds a node tree in one pass over the text, without going back. The unread part shrinks from
 * the front as the Skip and Take helpers consume it, while a stack of open nodes records where the
 * next child or text belongs. Text is gathered until the next tag, which first hands it to the
 * innermost open node and then opens or closes an element.
 */
#include "teaser/text/XMLParser.h"

namespace mirvel::teaser {
namespace {

// The root is on the stack too, so 256 nested elements are accepted and the 257th is refused.
// Nodes own their children, so destroying a tree recurses once for each level.
constexpr size_t DEEPEST_NESTING = 256;

} // namespace

Result<XMLNode> XMLParser::Parse(std::string_view content) {
    XMLNode root{{{XMLNode::TEXT, std::string()}}};
    XMLParser parser(content);
    parser._open = {&root};
    while (!parser._rest.empty()) {
        if (parser.Skip("<?")) {
            parser.TakeThrough("?>");
        } else if (parser.Skip("<![CDATA[")) {
            parser._pendingText += parser.TakeThrough("]]>");
        } else if (parser.Skip("<!")) {
            parser.TakeThrough("-->");
        } else if (!parser.Skip("<")) {
            parser._pendingText += parser.TakeUntilAny("<");
        } else if (const auto tag = parser.ReadTag(); !tag) {
            const auto read = content.substr(0, content.size() - parser._rest.size());
            return Fail("line {}: {}", std::ranges::count(read, '\n') + 1, tag.error());
        }
    }
    return root;
}

Result<> XMLParser::ReadTag() {
    const std::string name(TakeUntilAny(" >"));
    // The text belongs to the node that is open before this tag takes effect. In "<a>x<b />y</a>"
    // both pieces go to a, whose text becomes "xy".
    std::get<std::string>(_open.back()->entries[XMLNode::TEXT]) += std::exchange(_pendingText, {});
    if (name.starts_with('/')) {
        // Only the root is left, and popping it would leave no current node.
        if (_open.size() == 1)
            return Fail("<{:.40}> closes nothing", name);
        TakeThrough(">");
        _open.pop_back();
        return {};
    }
    if (auto opened = OpenElement(name); !opened)
        return opened;
    if (ReadAttributes())
        _open.pop_back();
    return {};
}

Result<> XMLParser::OpenElement(const std::string& name) {
    if (_open.size() > DEEPEST_NESTING)
        return Fail("the elements are nested more than {} deep", DEEPEST_NESTING);
    auto& entries = _open.back()->entries;
    entries.Add(name, XMLNodeList());
    auto* siblings = std::get_if<XMLNodeList>(&entries[name]);
    // The name is already taken by a string or a flag, as "_text" is by the parent's own text.
    if (!siblings)
        return Fail("an element cannot be named \"{:.40}\"", name);
    // The nodes live on the heap, so the raw pointers in _open stay valid when a list grows.
    siblings->Push(std::make_shared<XMLNode>(XMLNode{{{XMLNode::NAME, name}, {XMLNode::TEXT, std::string()}}}));
    _open.push_back(siblings->last());
    return {};
}

bool XMLParser::ReadAttributes() {
    while (!_rest.empty() && !Skip(">")) {
        if (Skip("/>"))
            return true;
        if (!Skip(" "))
            ReadAttribute();
    }
    return false;
}

void XMLParser::ReadAttribute() {
    XMLNode::Value& value = _open.back()->entries["@" + std::string(TakeInsideTag(" ="))];
    while (Skip(" ") || Skip("=")) {
    }
    // In "<a b />" the attribute b has no value and becomes true, whereas in "<a b>" it becomes an
    // empty string.
    if (_rest.starts_with("/>")) {
        value = true;
    } else if (Skip("\"") || Skip("'")) {
        value = std::string(TakeUntilAny("\"'"));
        // Passes over the closing quote, which is absent when the input ends inside the value.
        _rest.remove_prefix(_rest.empty() ? 0 : 1);
    } else {
        value = std::string(TakeInsideTag(" "));
    }
}

bool XMLParser::Skip(std::string_view text) {
    const bool found = _rest.starts_with(text);
    _rest.remove_prefix(found ? text.size() : 0);
    return found;
}

std::string_view XMLParser::TakeThrough(std::string_view marker) {
    const std::string_view taken = _rest.substr(0, _rest.find(marker));
    _rest.remove_prefix(taken.size());
    Skip(marker);
    return taken;
}

std::string_view XMLParser::TakeUntilAny(std::string_view characters) {
    const std::string_view taken = _rest.substr(0, _rest.find_first_of(characters));
    _rest.remove_prefix(taken.size());
    return taken;
}

std::string_view XMLParser::TakeInsideTag(std::string_view characters) {
    std::string_view taken = _rest.substr(0, _rest.find_first_of(std::string(characters) + '>'));
    // A slash right before the end belongs to the tag: "a=1/>" gives the value "1" and leaves "/>"
    // for ReadAttributes. Other slashes stay in the value.
    if (taken.ends_with('/') && _rest.substr(taken.size()).starts_with('>'))
        taken.remove_suffix(1);
    _rest.remove_prefix(taken.size());
    return taken;
}

} // namespace mirvel::teaser
