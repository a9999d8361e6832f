/*
 * Checks the language files against the texts that the app uses. The English lists are compared
 * with the texts found in source files, data tables and UI packages, and then serve as the measure
 * for every language. The comparisons are set differences, so a failure prints the very texts that
 * are missing or left over.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>
#include <regex>

#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "framework/text/LangueDef.h"
#include "ui/toolkit/package/UIPackage.h"

namespace mirvel {
namespace {

using testing::IsEmpty;
using Texts = std::set<std::string>;
using Entries = std::map<std::string, std::string>;

// What the pattern's one group finds.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// Repeats count but order does not, since a translation may move its placeholders: "[b]{0}[/b]"
// and "{0}[b][/b]" are equal here, while "{0}{0}" and "{0}" differ.
std::multiset<std::string> PlaceholdersAndTags(const std::string& text) {
    static const std::regex PATTERN(R"((\{[^}]*\}|\[[^\]]*\]))");
    return Matches(text, PATTERN);
}

Entries ReadEntries(const std::string& file) {
    pugi::xml_document document;
    // A missing file is read as empty text, which does not parse, so it fails here and yields no
    // entries.
    EXPECT_TRUE(document.load_string(Resources::LoadText("Langue/" + file).value_or("").c_str())) << file;
    Entries entries;
    for (const pugi::xml_node entry : document.document_element().children()) {
        const std::string original = entry.attribute("original").value();
        // Comes before the skip below, so that translations for one package are checked for being
        // empty too.
        EXPECT_FALSE(entry.text().empty()) << file << " leaves empty: " << original;
        if (entry.attribute("package"))
            continue; // A second translation, for one package.
        // On a repeated original the insertion fails, which reports it, and the first translation
        // stays.
        EXPECT_TRUE(entries.emplace(original, entry.text().get()).second) << file << " repeats: " << original;
    }
    return entries;
}

Texts KeysOf(const Entries& entries) {
    const auto keys = std::views::keys(entries);
    return {keys.begin(), keys.end()};
}

Texts Without(Texts texts, const Texts& others) {
    std::erase_if(texts, [&](const std::string& text) { return others.contains(text); });
    return texts;
}

TEST(LanguageFilesTest, EnglishListsTheTextsOfTheCodeAndTheTables) {
    // Finds the value of a "name_t" or "desc_t" key in the tables.
    const char* const tableText = R"re("(?:name|desc)_t": "([^"]+)")re";
    const std::pair<const char*, const char*> sources[] = {
        {"framework/text/GameText.h", R"re(\b_\(\s*"([^"]+)")re"},
        {"platform/widgets/PlatformText.h", R"re(Translate\(\s*"([^"]+)")re"},
        {"resources/bundle/missionData.json", tableText},
        {"resources/bundle/RandomNameData.json", tableText},
    };
    const Texts listed = KeysOf(ReadEntries("en_US_code"));
    for (const auto& [file, pattern] : sources) {
        const Result<std::string> source = ReadFile(Resources::root() / ".." / file);
        ASSERT_TRUE(source) << file;
        const auto used = Matches(*source, std::regex(pattern));
        // Without this check a pattern that no longer matches anything would let the test pass.
        EXPECT_FALSE(used.empty()) << file;
        // Goes one way only: a listed text that none of these sources uses is not reported.
        EXPECT_THAT(Without({used.begin(), used.end()}, listed), IsEmpty()) << "not listed, from " << file;
    }
}

TEST(LanguageFilesTest, EnglishListsExactlyTheTextsOfThePackages) {
    // With no translations loaded, the packages report all their texts as untranslated.
    ASSERT_TRUE(UIPackage::SetStrings("<strings/>"));
    Texts used;
    for (const auto& folder : std::filesystem::directory_iterator(Resources::root() / "UI")) {
        const std::string package = folder.path().filename();
        for (const std::string& text : UIPackage::UntranslatedIn(package))
            used.insert(text);
    }
    const Texts listed = KeysOf(ReadEntries("en_US_ui"));
    EXPECT_THAT(Without(used, listed), IsEmpty()) << "not listed";
    EXPECT_THAT(Without(listed, used), IsEmpty()) << "in no package";
}

TEST(LanguageFilesTest, EveryLanguageHasTheListedTextsWithTheirPlaceholdersAndTags) {
    for (const std::string kind : {"_code", "_ui"}) {
        const Texts listed = KeysOf(ReadEntries(LangueCode::en_US + kind));
        for (const LangueName& langue : LangueDef::LANGUES) {
            const std::string file = std::string(langue.code) + kind;
            const Entries entries = ReadEntries(file);
            EXPECT_THAT(Without(listed, KeysOf(entries)), IsEmpty()) << "missing from " << file;
            EXPECT_THAT(Without(KeysOf(entries), listed), IsEmpty()) << "left over in " << file;
            // The entries are keyed by the English original, so each translation is compared with
            // its own key.
            for (const auto& [original, translation] : entries)
                EXPECT_EQ(PlaceholdersAndTags(translation), PlaceholdersAndTags(original)) << file << ": " << original;
        }
    }
}

} // namespace
} // namespace mirvel
