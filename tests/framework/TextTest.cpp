/*
 * Covers what stands between a language code and the text on screen: choosing the language,
 * reading its XML table, rich text tags and short number forms. LangueModel is a shared instance,
 * so each case first fixes the device language or changes the model's language. After that change
 * the table has to be loaded before texts are read. A key without an entry comes back as itself.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/system/Device.h"
#include "engine/system/Prefs.h"
#include "framework/config/PlatformHooks.h"
#include "framework/text/GameText.h"
#include "framework/text/LangueDef.h"
#include "framework/text/LangueModel.h"
#include "framework/text/MyUBBParser.h"
#include "framework/text/NumberTool.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceOverlay.h"

namespace mirvel {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(LangueTest, TheSystemDecidesUntilThePlayerChooses) {
    Device::FixLanguage(SystemLanguage::Turkish);
    EXPECT_EQ(LangueTool::GetSystemDefaultLangue(), "en_US");
    // Turkish alone falls back to English; with this country code the answer is Malay. The hook
    // stays set below, yet traditional Chinese still gives zh_TW.
    PlatformHooks::fixedCountryCode = [] { return std::optional<std::string>("MY"); };
    EXPECT_EQ(LangueTool::GetSystemDefaultLangue(), "ms");
    Device::FixLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LangueModel::inst().langueCode(), "zh_TW");

    LangueModel::inst().ChangeLangue("zh_TW");
    // Choosing the language already in use stores nothing, so the player keeps following the
    // system.
    EXPECT_FALSE(Prefs::HasKey("langue_code"));
    LangueModel::inst().ChangeLangue("ar");
    EXPECT_EQ(Prefs::GetString("langue_code"), "ar");
}

TEST(LangueTest, AStoredCodeThatIsNoLanguageIsRefused) {
    const LogCapture log;
    Device::FixLanguage(SystemLanguage::French);
    Prefs::SetString("langue_code", "../cfg/x");
    // The code ends up in a file name such as Langue/de_code.xml, so an unknown one is replaced by
    // the system's language and reported.
    EXPECT_EQ(LangueModel::inst().langueCode(), "fr");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("../cfg/x")));
}

TEST(LangueTest, TheShippedEnglishAndChineseAreReadWhole) {
    const LogCapture log;
    LangueModel::inst().ChangeLangue("en_US");
    LangueModel::inst().Init();
    EXPECT_EQ(Format(GameText::COMMON_7(), 500), "Spend 500 coins to unlock all stages?");
    // An empty text is legitimate and logs no error.
    EXPECT_EQ(GameText::GAME_IGNIS(), "");
    LangueModel::inst().ChangeLangue("zh_CN");
    LangueModel::inst().Init();
    EXPECT_EQ(GameText::GAME_SUDOKU(), "数独");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(LangueTest, AFaultyEntryStopsTheReadingAndABrokenFileLeavesTheOldTable) {
    const ResourceOverlay resources;
    LangueModel& model = LangueModel::inst();
    model.ChangeLangue("de");
    const struct {
        const char* file;
        const char* translations; // Of "a", "b" and "".
        size_t errors;
    } cases[] = {
        {R"(<r><!-- c --><x original="a">1</x><y>2</y><x original="B">3</x></r>)", "1b2", 0},
        {R"(<r><x original="a">4</x><x original="b")", "1b2", 1},
        {R"(<r><x original="a">5</x><x original="a">6</x><x original="b">7</x></r>)", "5b", 1},
        {R"(<r><x original="b">8</x><x original="a"/></r>)", "a8", 1},
    };
    for (const auto& test : cases) {
        // Made anew for each case, so errors of an earlier one are not counted.
        const LogCapture log;
        resources.Write("Langue/de_code.xml", test.file);
        model.LoadLangueText();
        EXPECT_EQ(model.Translation("a") + model.Translation("b") + model.Translation(""), test.translations);
        EXPECT_EQ(log.errors.size(), test.errors) << test.file;
    }
}

TEST(RichTextTest, BrBreaksTheLine) {
    std::string shown;
    for (const TextSpan& span : MyUBBParser().Parse("one[br]two[/br]"))
        shown += span.text;
    // The opening tag makes the line break and the closing tag adds nothing.
    EXPECT_EQ(shown, "one\ntwo");
}

TEST(NumberToolTest, ShortNumbersAreCutNotRounded) {
    // Shortening starts at 10000 and moves from K to M at 10000000. Rounding would turn 19999 into
    // 20.0K.
    const std::map<int64_t, std::string> cases = {
        {9999, "9,999"}, {10000, "10.0K"}, {19999, "19.9K"}, {9999999, "9,999.9K"}, {10000000, "10.0M"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(NumberTool::FormatShortNumber(number), text);
}

} // namespace

} // namespace mirvel
