/*
 * Reads a package folder into memory: package.xml supplies the id, then component files and SVG
 * pictures at any depth become items. One DesignReader serves all the files, parsing each with
 * pugixml and copying it into design nodes while it translates texts and completes item addresses.
 * An unreadable file, a malformed design or a repeated item name fails the whole package, whereas
 * a text without translation is only noted in the package.
 */
#include "ui/toolkit/package/PackageReader.h"

#include <pugixml.hpp>

#include "engine/core/Format.h"
#include "engine/system/Files.h"

namespace mirvel {
namespace {

namespace fs = std::filesystem;

// Bounds the recursion in Convert; elements more than 32 levels below the root are left out.
constexpr int MAX_DEPTH = 32;
const std::set<std::string_view> TEXT_ATTRIBUTES{"text", "title", "prompt", "items"};
const std::set<std::string_view> ITEM_ATTRIBUTES{"src", "icon", "item", "base", "dropdown"};

// Looks for two ASCII letters in a row, so "OK" is worth translating while "100%" or "x5" is not.
// The range check comes first to keep bytes of multibyte characters out of isalpha.
bool HasWord(std::string_view text) {
    const auto letter = [](unsigned char byte) { return byte < 0x80 && std::isalpha(byte); };
    return std::ranges::adjacent_find(text, [&](char a, char b) { return letter(a) && letter(b); }) != text.end();
}

// Turns one XML file into design nodes for its package.
class DesignReader {
public:
    DesignReader(Package& package, const StringTable& strings) : _package(package), _strings(strings) {}

    Result<DesignNode> Read(const fs::path& file, std::string_view rootTag) {
        Result<std::string> text = ReadFile(file);
        if (!text)
            return text.failure();
        // Rebuilt for each file, as the reader is shared. It must be filled before parsing,
        // because parse errors and nodes both ask LineAt.
        _lineStarts.assign(1, 0);
        for (size_t at = text->find('\n'); at != std::string::npos; at = text->find('\n', at + 1))
            _lineStarts.push_back(static_cast<ptrdiff_t>(at) + 1);

        pugi::xml_document document;
        if (const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size()); !result)
            return Fail("{}:{}: {}", file.string(), LineAt(result.offset), result.description());
        // An empty document has an empty root name and so ends here as well.
        if (document.document_element().name() != rootTag)
            return Fail("{}:1: expected <{}>", file.string(), rootTag);
        return Convert(document.document_element(), true, 0);
    }

private:
    int LineAt(ptrdiff_t offset) const {
        // Counts the line starts at or before the offset. With starts at 0, 5 and 9, offset 5
        // gives 2, the second line.
        return static_cast<int>(std::ranges::upper_bound(_lineStarts, offset) - _lineStarts.begin());
    }

    DesignNode Convert(pugi::xml_node xml, bool translate, int depth) {
        // The setting passes down to children until one of them states its own. It is used up here
        // and does not become an attribute of the node.
        translate = xml.attribute("translate").as_bool(translate);
        DesignNode node{.tag = xml.name(), .line = LineAt(xml.offset_debug())};
        for (const pugi::xml_attribute attribute : xml.attributes()) {
            const std::string_view name = attribute.name();
            if (name != "translate")
                node.attributes.push_back({std::string(name), Resolve(node.tag, name, attribute.value(), translate)});
        }
        for (const pugi::xml_node child : xml.children()) {
            if (child.type() == pugi::node_element && depth < MAX_DEPTH)
                node.children.push_back(Convert(child, translate, depth + 1));
        }
        return node;
    }

    std::string Resolve(std::string_view tag, std::string_view name, const std::string& value, bool translate) {
        // Only the part after the last dot decides, so "title.text" is treated as "text". Without
        // a dot, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
        const std::string_view property = name.substr(name.rfind('.') + 1);
        const bool isText = translate && TEXT_ATTRIBUTES.contains(property);
        // A sound's attributes stay as written, even one named like an item reference.
        if (!isText && (!ITEM_ATTRIBUTES.contains(property) || tag == "sound"))
            return value;
        std::vector<std::string> pieces = tag == "by" || property == "items" ? Split(value, '|') : std::vector{value};
        for (std::string& piece : pieces)
            piece = isText ? Translated(piece) : Address(piece);
        return fmt::to_string(fmt::join(pieces, "|"));
    }

    std::string Translated(const std::string& text) {
        if (!HasWord(text))
            return text;
        if (const std::string* translation = _strings.Find(_package.name, text))
            return *translation;
        // The original text is shown instead, and the set keeps one entry however often it occurs.
        _package.untranslated.insert(text);
        return text;
    }

    std::string Address(const std::string& item) const {
        if (item.empty() || item.starts_with("ui://"))
            return item;
        return item.find('/') == std::string::npos ? fmt::format("ui://{}/{}", _package.name, item) : "ui://" + item;
    }

    Package& _package;
    const StringTable& _strings;
    std::vector<ptrdiff_t> _lineStarts;
};

} // namespace

Result<Package> ReadPackage(const fs::path& folder, const StringTable& strings) {
    Package package{.name = folder.filename()};
    DesignReader reader(package, strings);
    const Result<DesignNode> description = reader.Read(folder / "package.xml", "package");
    if (!description)
        return description.failure();
    package.id = description->Get("id");

    std::error_code error;
    for (const fs::path& file : fs::recursive_directory_iterator(folder, error)) {
        const bool component = file.extension() == ".xml" && file.filename() != "package.xml";
        if (!component && file.extension() != ".svg")
            continue;
        // For a picture the design stays empty, which is what IsPicture tests.
        PackageItem item{.package = package.name, .name = file.stem(), .file = file};
        if (component) {
            Result<DesignNode> design = reader.Read(file, "component");
            if (!design)
                return design.failure();
            item.design = std::move(*design);
        }
        item.url = "ui://" + package.id + item.design.Get("id", item.name);
        // Items are keyed by file name without folder or extension, so "icons/coin.svg" and
        // "coin.xml" clash.
        if (!package.items.emplace(file.stem(), std::make_shared<PackageItem>(std::move(item))).second)
            return Fail("{}:1: the package has another item of this name", file.string());
    }
    return package;
}

} // namespace mirvel
