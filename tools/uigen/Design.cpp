/*
 * Turns a folder of UI packages into Designs. ReadDesigns finds the packages and their XML files,
 * ReadDesign takes one component's attributes from the root element, and CollectFields gathers its
 * named children. References within a package are given the package's name on the way, so that
 * they match the keys of the component map.
 */
#include "tools/uigen/Design.h"

#include <fmt/format.h>

#include <fstream>
#include <pugixml.hpp>
#include <set>

namespace mirvel::uigen {
namespace {

namespace fs = std::filesystem;

// Keeps the text beside the parsed document, because pugixml reports places as offsets and LineAt
// needs the text to turn them into lines. load_string parses a copy, so _text stays as it was
// read.
class XmlFile {
public:
    explicit XmlFile(const fs::path& file) {
        std::ifstream stream(file);
        _text.assign(std::istreambuf_iterator<char>(stream), {});
        if (const pugi::xml_parse_result result = _document.load_string(_text.c_str()); !result)
            throw std::runtime_error(
                fmt::format("{}:{}: {}", file.string(), LineAt(result.offset), result.description()));
    }

    pugi::xml_node root() const { return _document.document_element(); }
    // Counts the line breaks before the offset: with two of them, the line is 3.
    int LineAt(ptrdiff_t offset) const { return 1 + std::count(_text.begin(), _text.begin() + offset, '\n'); }

private:
    std::string _text;
    pugi::xml_document _document;
};

// "Tip" in package "Game" becomes "Game/Tip". A name that already has a slash is kept, and an
// empty one stays empty, so a missing base doesn't turn into "Game/".
std::string Qualified(const std::string& package, const std::string& item) {
    return item.empty() || item.find('/') != std::string::npos ? item : package + "/" + item;
}

// Names in CONTROL_PARTS get no field. A group is recorded if it is named, and its children join
// the same flat list whether it is or not.
void CollectFields(const XmlFile& xml, pugi::xml_node parent, Design& design) {
    static const std::set<std::string> CONTROL_PARTS{"title", "icon", "bar", "grip", "button"};
    for (const pugi::xml_node node : parent.children()) {
        const std::string tag = node.name();
        const std::string name = node.attribute("name").value();
        const std::string source = tag == "use" ? Qualified(design.package, node.attribute("src").value()) : "";
        if (!name.empty() && !CONTROL_PARTS.contains(name))
            design.fields.push_back({name, tag, source, xml.LineAt(node.offset_debug())});
        if (tag == "group")
            CollectFields(xml, node, design);
    }
}

Design ReadDesign(const fs::path& file, const std::string& package, const std::string& packageId) {
    const XmlFile xml(file);
    const auto attribute = [&](const char* name) -> std::string { return xml.root().attribute(name).value(); };
    const std::string item = file.stem();
    Design design{.file = file,
                  .package = package,
                  .item = item,
                  .url = "ui://" + packageId + xml.root().attribute("id").as_string(item.c_str()),
                  .className = attribute("class"),
                  .code = attribute("code"),
                  .extends = attribute("extends"),
                  .base = Qualified(package, attribute("base"))};
    CollectFields(xml, xml.root(), design);
    return design;
}

} // namespace

Designs ReadDesigns(const fs::path& folder) {
    Designs designs;
    for (const fs::path& directory : fs::directory_iterator(folder)) {
        if (!fs::exists(directory / "package.xml"))
            continue;
        // The reference holds only until the next emplace_back may move the strings, so it must
        // not be kept beyond this pass.
        const std::string& package = designs.packages.emplace_back(directory.filename());
        const std::string id = XmlFile(directory / "package.xml").root().attribute("id").value();
        for (const fs::path& file : fs::recursive_directory_iterator(directory)) {
            if (file.extension() != ".xml" || file.filename() == "package.xml")
                continue;
            // The key leaves out subfolders: bars/Tip.xml and dialogs/Tip.xml in "Game" both
            // become "Game/Tip", and the second one throws.
            if (!designs.components.emplace(Qualified(package, file.stem()), ReadDesign(file, package, id)).second)
                throw std::runtime_error(file.string() + ":1: the package has another component of this name");
        }
    }
    return designs;
}

} // namespace mirvel::uigen
