/*
 * Follows the teaser's texts from raw XML through the localizer and the translating components to
 * the riddle records in JSON. The fixture lays a temporary folder over the resources, so a test
 * ships its own files first and then runs the code that loads them. Errors gather in the captured
 * log, where the tests check them too. A test that needs English sets it on the LanguageSelector
 * before it asks for a text.
 */
#include <gmock/gmock.h>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/system/Resources.h"
#include "teaser/riddles/Riddles.h"
#include "teaser/text/FileControl.h"
#include "teaser/text/Localizator.h"
#include "teaser/text/Translators.h"
#include "teaser/text/XMLParser.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WidgetPlay.h"

namespace mirvel::teaser {
namespace {

using Language = LanguageSelector::Language;
using testing::HasSubstr;

constexpr const char* LANGUAGES = R"(<Languages><English tag="en"/><Chinese tag="zh"/></Languages>)";

class TeaserText : public testing::Test {
protected:
    TeaserText() { Resources::AddOverlay(_folder.path()); }

    void Ship(const char* file, const std::string& text) { std::ofstream(_folder.path() / file) << text; }
    void ShipLines(const char* lines) {
        Ship("loc.xml", fmt::format("<body>{}<Text>{}</Text></body>", LANGUAGES, lines));
    }

    LogCapture log;

private:
    TempFolder _folder;
};

TEST(XMLParser, ReadsItsOwnDialect) {
    // A path gives a tag, the index among children of that name, and last a text or an attribute:
    // a>0>b>1>_text is the second b, so 2. The cases also pin the odd parts: entities stay
    // undecoded, either quote mark ends a value, a wrong closing tag still closes, and a slash
    // right after the name becomes part of it, so b lands inside a/.
    const struct {
        const char *xml, *path, *value;
    } CASES[] = {
        {"<?x <b>?><a>one<!-- <b> --><b>in</b>&amp;<![CDATA[<c>]]></a>", "a>0>_text", "one&amp;<c>"},
        {"<a><b>1</b><b>2</b></a>", "a>0>b>1>_text", "2"},
        {"<a x=1 y='two words' z=3/>", "a>0>@y", "two words"},
        {"<a x=1 y='two words' z=3/>", "a>0>@z", "3"},
        {"<a x=\"it's\"></a>", "a>0>@x", "it"},
        {"<a></wrong><b>out</b>", "b>0>_text", "out"},
        {"<a/><b>in</b>", "a/>0>b>0>_text", "in"},
        {"<a x=\"cut", "a>0>@x", "cut"},
    };
    for (const auto& [xml, path, value] : CASES) {
        auto root = XMLParser::Parse(xml);
        ASSERT_TRUE(root && root->GetValue(path)) << xml;
        EXPECT_EQ(*root->GetValue(path), value) << xml;
    }
    auto root = XMLParser::Parse("<a flag/>");
    EXPECT_TRUE(std::get<bool>(root->GetNode("a>0")->entries["@flag"]));
    for (const char* nowhere : {"a>1", "a>x", "b>0", "a>0>_name>0", "a"})
        EXPECT_EQ(root->GetNode(nowhere), nullptr) << nowhere;
}

TEST_F(TeaserText, TheLastLineOfAKeyWinsAndTheExtensionOnlyAdds) {
    ShipLines(R"(<Line text="Go"><en>old</en></Line><Line text="Go"><en>Run</en></Line>
                 <Line text="Bare"><en></en></Line>)");
    // The extension's English is ignored because Go already has Run, while its Chinese fills a
    // gap.
    Ship("user_loc.xml", R"(<body><Text><Line text="Go"><en>mine</en><zh>跑</zh></Line></Text></body>)");
    EXPECT_FALSE(Localizator::HasString("Go"));
    EXPECT_EQ(Localizator::GetLoc("Go"), "跑") << "a new selector speaks Chinese";
    EXPECT_EQ(Localizator::GetLoc("Bare"), "String 'Bare' not found (dl: Chinese)");
    LanguageSelector::Instance().language = Language::English;
    // The inner brackets go and the outer pair stays. Bare has an empty text, so its key is shown;
    // a-b and the unclosed Go are left as they are.
    EXPECT_EQ(Localizator::Localize("[[Go]] to [Bare], [a-b] [Go"), "[Run] to Bare, [a-b] [Go");

    const std::string unclosed = "[" + std::string(5000, '1') + "!";
    EXPECT_EQ(Localizator::Localize(unclosed), unclosed);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TeaserText, ABadTableIsRefusedWithOneLine) {
    // Deep enough that recursion once per level could exhaust the stack.
    std::string deep;
    for (int depth = 0; depth < 100000; ++depth)
        deep += "<a>";
    // The last table has a sound line for Go after the bad one. It must be dropped as well: a
    // table is taken whole or not at all.
    for (const std::string& xml : std::vector<std::string>{
             "", "</body>", "<_text>", deep, fmt::format("<body>{}</body>", LANGUAGES),
             R"(<body><Languages><Elvish tag="el"/></Languages><Text></Text></body>)",
             fmt::format(R"(<body>{}<Text><Line></Line><Line text="Go"><en>Run</en></Line></Text></body>)",
                         LANGUAGES)}) {
        Ship("loc.xml", xml);
        Localizator::Init();
        EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u) << xml.substr(0, 80);
        EXPECT_FALSE(Localizator::HasString("Go"));
    }
}

TEST_F(TeaserText, AWidgetWithoutAnEntryForTheLanguageKeepsItsText) {
    const auto addLabel = [](Language language) -> widgets::Text& {
        auto& label = SceneObject::Create("Label").Add<widgets::Text>();
        label.text = "kept";
        label.object().Add<TextTranslator>().fields = {{language, "translated"}};
        return label;
    };
    const widgets::Text& chinese = addLabel(Language::Chinese);
    const widgets::Text& english = addLabel(Language::English);
    play::Frames();
    EXPECT_EQ(chinese.text, "translated");
    EXPECT_EQ(english.text, "kept");
    // The selector starts in Chinese, so the label that has an English entry alone causes the one
    // error.
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("Chinese")));
}

TEST_F(TeaserText, PicturesAndRichLabelsFollowTheSelector) {
    LanguageSelector::Instance().language = Language::English;
    const Picture::Ref egg = Picture::Named("Art/Teaser/props/egg");
    // Without this stop, a missing picture could let the comparison below pass with null on both
    // sides.
    ASSERT_TRUE(egg);
    auto& image = SceneObject::Create("Image").Add<widgets::Image>();
    auto& texture = image.object().Add<LanguageTexture>();
    texture.Reset();
    texture.SetField(Language::English, egg);
    auto& label = SceneObject::Create("Label").Add<widgets::Text>();
    label.object().Add<TMPTranslator>().Reset();
    play::Frames();
    EXPECT_EQ(image.picture, egg);
    EXPECT_EQ(label.text, "undefined");
}

TEST_F(TeaserText, TheFirstRecordAnswersAndABadFileChangesNothing) {
    Ship("InfoQuestion.json", R"({"InfoQuestions": [{"_id": 1, "_strQuestion2": "first"}, {"_id": 1}]})");
    auto& file = SceneObject::Create("FileControl").Add<FileControl>();
    // The component has read the good file by now. The replacement has a text where _id should be
    // a number, so loading fails and the old records stay.
    Ship("InfoQuestion.json", R"({"InfoQuestions": [{"_id": "one"}]})");
    file.LoadData();
    file.s_File_Info_Object = "Missing";
    file.LoadData();
    EXPECT_EQ(file.GetQuestion(1), "first");
    EXPECT_EQ(file.GetQuestion(2), "");
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("cannot read"), "Asset is null"));
}

TEST_F(TeaserText, EveryShippedRiddleHasItsTextsInBothLanguages) {
    for (const Language language : LanguageSelector::languageList()) {
        LanguageSelector::Instance().language = language;
        // No file is shipped here, so this reads the real resources, with a new component after
        // each change of language.
        const auto& file = SceneObject::Create("FileControl").Add<FileControl>();
        for (int level = 1; level <= Riddles::count(); ++level)
            EXPECT_FALSE(file.GetQuestion(level).empty() || file.GetTips(level).empty()) << level;
        EXPECT_EQ(file.GetQuestion(Riddles::count() + 1), "");
    }
}

} // namespace

} // namespace mirvel::teaser
