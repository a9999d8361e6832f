/*
 * Turns an XML list of strings into a map from package name and English text to translation, and
 * looks texts up in it.
 */
#include "ui/toolkit/package/StringTable.h"

#include <pugixml.hpp>

namespace mirvel {

Result<StringTable> StringTable::Parse(std::string_view xml) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        return Fail("line {}: {}", 1 + std::ranges::count(xml.substr(0, result.offset), '\n'), result.description());
    StringTable table;
    for (const pugi::xml_node entry : document.document_element().children("string")) {
        // An entry without text is left out, so Find passes over it. Of two entries with the same
        // key, the later one wins.
        if (!entry.text().empty())
            table._entries[{entry.attribute("package").value(), entry.attribute("original").value()}] =
                entry.text().get();
    }
    return table;
}

const std::string* StringTable::Find(const std::string& package, const std::string& original) const {
    auto entry = _entries.find({package, original});
    // Entries without a package attribute were stored under an empty package name, which makes
    // them the general ones.
    if (entry == _entries.end())
        entry = _entries.find({"", original});
    return entry == _entries.end() ? nullptr : &entry->second;
}

} // namespace mirvel
