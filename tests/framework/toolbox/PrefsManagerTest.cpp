/*
 * Checks a typed key-value store that is kept in a file, and the scrambling that protects its
 * text. Stores in these tests share one path below a temporary folder, so opening a second store
 * shows what the first one really wrote. The captured log serves to count and match the errors
 * raised on the way.
 */
#include <gmock/gmock.h>

#include "framework/toolbox/PrefsManager.h"

#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "framework/toolbox/DataScrambler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace mirvel {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PrefsManagerTest : public testing::Test {
protected:
    // The relative path saves/game is resolved below this folder, so Prefs has to be open before a
    // store is initialized. TearDown closes it while the temporary folder still exists.
    void SetUp() override { ASSERT_TRUE(Prefs::Open(temp.path())); }
    void TearDown() override { Prefs::Close(); }

    // Builds a new store on the same file with each call. Tests use it to read back the saved
    // state instead of the memory of an earlier store.
    static PrefsManager Opened(const std::optional<std::string>& codeword = std::nullopt, bool autoSave = true) {
        PrefsManager store;
        store.Initialize(autoSave, "saves/game", codeword);
        return store;
    }

    const TempFolder temp;
    const LogCapture log;
};

TEST_F(PrefsManagerTest, TheFiveTypesNeverMix) {
    PrefsManager first = Opened();
    first.SetInt("a", -5);
    // The value is above the largest signed 32-bit number, and the key is already taken by an int.
    // Both entries must live side by side.
    first.SetUint("a", 4000000000);
    first.SetFloat("f", 0.1f);
    first.SetBool("b", true);
    EXPECT_EQ(first.GetSaveFileAsJson(),
              R"({"StringData":[],"IntData":[{"Key":"a","Value":-5}],)"
              R"("UintData":[{"Key":"a","Value":4000000000}],)"
              R"("FloatData":[{"Key":"f","Value":0.1}],"BoolData":[{"Key":"b","Value":true}]})");
    PrefsManager second = Opened();
    EXPECT_EQ(second.GetString("a", "none"), "none");
    second.DeleteInt("a");
    EXPECT_EQ(second.GetUint("a"), 4000000000u);
    // DeleteInt took away one type and left the uint in place, whereas DeleteKey clears the key
    // for whatever type still holds it.
    second.DeleteKey("a");
    EXPECT_FALSE(Opened().HasKey("a"));
    EXPECT_EQ(Opened().GetFloat("f"), 0.1f);
}

TEST_F(PrefsManagerTest, ArraysAreTextsJoinedByCommas) {
    PrefsManager store = Opened();
    store.SetIntArray("ints", {1, 2, 3});
    store.SetBoolArray("flags", {true, false});
    // A comma inside a word is not told apart from the separator, so these two words are read back
    // as three.
    store.SetStringArray("words", {"a,b", "c"});
    EXPECT_EQ(store.GetString("ints"), "1,2,3");
    EXPECT_THAT(store.GetFloatArray("ints"), ElementsAre(1, 2, 3));
    EXPECT_THAT(store.GetBoolArray("flags"), ElementsAre(true, false));
    EXPECT_THAT(store.GetStringArray("words"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(store.GetIntArray("missing"), IsEmpty());
    EXPECT_THAT(store.GetIntArray("words"), IsEmpty());
    // The one error comes from the words that are no numbers. A missing key gives an empty array
    // silently.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PrefsManagerTest, WithoutAutoSaveAChangeWaitsForTheManualSave) {
    PrefsManager store = Opened(std::nullopt, false);
    store.SetInt("a", 1);
    EXPECT_FALSE(Opened().HasKey("a"));
    store.ManualySave();
    EXPECT_TRUE(Opened().HasKey("a"));
}

TEST_F(PrefsManagerTest, AWrongCodewordSetsTheFileAsideAndAnEmptyOneIsRefused) {
    Opened("right").SetString("name", "数独 🧩");
    const std::string scrambled = *ReadFile(temp.path() / "saves/game");
    EXPECT_THAT(scrambled, Not(testing::HasSubstr("name")));
    EXPECT_FALSE(Opened("").hasInit());
    // The refused empty codeword must have left the file as it was.
    EXPECT_EQ(Opened("right").GetString("name"), "数独 🧩");

    EXPECT_FALSE(Opened("wrong").HasKey("name"));
    // The store opened with "wrong" left a new file that "other" cannot read either, hence the
    // second format error. The copy set aside first keeps its number 1 and its content.
    EXPECT_FALSE(Opened("other").HasKey("name"));
    EXPECT_EQ(*ReadFile(temp.path() / "saves/game.damaged-1"), scrambled);
    const auto wrongFormat = testing::StartsWith("SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : ");
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("codeword"), wrongFormat, wrongFormat));
}

TEST(DataScramblerTest, WorksOnSixteenBitUnitsAndLosesNothing) {
    // Each unit is combined with the codeword by exclusive or: 'a' is 0x61 and becomes 0x60, the
    // backtick.
    EXPECT_EQ(DataScrambler("ab数", "\x01"), "`c敱");
    // These codewords turn units into zeros, lone surrogates and new pairs.
    const std::string text = "aa🧩 耀耀é";
    // For example, "a" turns each 'a' of the text into 0, and 耀 (0x8000) combined with 堀 (0x5800)
    // gives 0xD800, half of a surrogate pair. Passing through UTF-8 must not damage such units.
    for (const char* codeword : {"a", "🧩", "堀尀", "é🧩x"})
        EXPECT_EQ(DataScrambler(DataScrambler(text, codeword), codeword), text) << codeword;
}

} // namespace

} // namespace mirvel
