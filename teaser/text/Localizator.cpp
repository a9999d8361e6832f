/*
 * Reads translated strings from XML and looks them up by key and language. The first lookup
 * through GetString starts the import: the base file supplies the language tags, and those tags
 * then select the translations in its lines and in the extension's. Localize and GetLoc both end
 * in GetString, so they load the table too. The strings, the tags and the loaded flag are static,
 * so all callers share them.
 */
#include "teaser/text/Localizator.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/system/Resources.h"
#include "teaser/text/XMLParser.h"

namespace mirvel::teaser {
namespace {

XMLNode* LastChild(XMLNode* node, std::string_view name) {
    const XMLNodeList* list = node ? node->GetNodeList(name) : nullptr;
    return list ? list->last() : nullptr;
}

// Every character outside ASCII counts as a letter.
bool BelongsInKey(unsigned char byte) {
    // The parameter is unsigned because std::isalnum and std::isspace are undefined for negative
    // values, which a plain char outside ASCII can have.
    return byte >= 0x80 || byte == '_' || std::isalnum(byte) || std::isspace(byte);
}

} // namespace

void Localizator::Init() {
    ImportStrings();
    // Set even when the import failed, so a bad file is read and logged once and not again at each
    // lookup.
    isInited = true;
}

void Localizator::ImportStrings() {
    const auto refuse = [](const char* file, const std::string& reason) {
        Log::Error("@Localizator cannot read {}: {}", file, reason);
        InitStringsHard();
    };
    InitStringsHard();
    const auto base = Resources::LoadText(basic_filename);
    if (const auto read = base ? ParseXml(*base) : Fail("it is missing"); !read)
        return refuse(basic_filename, read.error());
    for (const char* file : ext_filenames) {
        const auto extension = Resources::LoadText(file);
        // An absent extension counts as success, but one that fails to parse empties the whole
        // table, the base strings included.
        if (const auto read = extension ? ParseExtXml(*extension) : Result<>(); !read)
            return refuse(file, read.error());
    }
}

Result<> Localizator::ParseXml(std::string_view text) {
    auto root = XMLParser::Parse(text);
    if (!root)
        return root.failure();
    XMLNode* body = LastChild(&*root, "body");
    // The languages have to come first: ParseText looks for translations only under these tags,
    // and ParseExtXml relies on the same ones.
    const auto languages = ParseLanguages(LastChild(body, "Languages"));
    return languages ? ParseText(LastChild(body, "Text")) : languages;
}

Result<> Localizator::ParseExtXml(std::string_view text) {
    auto root = XMLParser::Parse(text);
    return root ? ParseText(LastChild(LastChild(&*root, "body"), "Text")) : root.failure();
}

Result<> Localizator::ParseLanguages(XMLNode* node) {
    if (!node)
        return Fail("there is no body with Languages");
    languageTags.clear();
    for (const auto& [name, value] : node->entries) {
        if (name == XMLNode::NAME || name == XMLNode::TEXT)
            continue;
        const auto language = EnumFromName<SystemLanguage>(name);
        const std::string* tag = language ? LastChild(node, name)->GetValue("@tag") : nullptr;
        if (!tag)
            return Fail("\"{:.40}\" is not a language with a tag", name);
        languageTags.emplace(*tag, *language);
    }
    return {};
}

Result<> Localizator::ParseText(XMLNode* node) {
    if (!node)
        return Fail("there is no body with Text");
    XMLNodeList* lines = node->GetNodeList("Line");
    // Lines are taken from the end and AddString keeps what is there, so if "play" is given as
    // "Go" and later as "Start", "Start" is stored first and "Go" is ignored.
    while (const auto line = lines ? lines->Pop() : nullptr) {
        const std::string* key = line->GetValue("@text");
        if (!key)
            return Fail("a Line has no text");
        for (const auto& [tag, language] : languageTags) {
            if (XMLNode* translation = LastChild(line.get(), tag))
                AddString(*key, *translation->GetValue(XMLNode::TEXT), language);
        }
    }
    return {};
}

void Localizator::AddString(const std::string& key, const std::string& text, SystemLanguage language) {
    strings[key].emplace(language, text.empty() ? key : text);
}

SystemLanguage Localizator::LanguageKeyCompare(LanguageSelector::Language language) {
    return language == LanguageSelector::Language::English ? SystemLanguage::English : SystemLanguage::Chinese;
}

std::string Localizator::GetLoc(const std::string& key) {
    return GetString(key, LanguageKeyCompare(LanguageSelector::Instance().language));
}

std::string Localizator::GetString(const std::string& key, SystemLanguage language) {
    if (!isInited)
        Init();
    // Checked first because operator[] below would insert an empty entry for an unknown key.
    if (!HasString(key, language))
        return fmt::format("String '{}' not found (dl: {})", key, language);
    return strings[key][language];
}

bool Localizator::HasString(const std::string& key, SystemLanguage language) {
    return HasString(key) && strings[key].contains(language);
}

std::string Localizator::Localize(std::string_view source) {
    std::string localized;
    for (auto at = source.begin(); at != source.end();) {
        // A bracket opens a key only if the run of key characters after it ends at a closing
        // bracket. In "[[play]" the first bracket is copied as it stands, then "[play]" is
        // replaced. Inserted texts are not scanned again.
        const auto keyEnd = *at == '[' ? std::find_if_not(at + 1, source.end(), BelongsInKey) : source.end();
        if (keyEnd != source.end() && *keyEnd == ']') {
            localized += GetLoc({at + 1, keyEnd});
            at = keyEnd + 1;
        } else {
            localized += *at++;
        }
    }
    return localized;
}

} // namespace mirvel::teaser
