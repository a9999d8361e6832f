/*
 * Pins the shipped game catalogue and checks how LobbyModel reads, refuses and orders it. Tests
 * that need another catalogue feed InitGameCfg an edited copy from CatalogueWith. That helper
 * replaces the first match in the dumped text, so a searched fragment must stand there exactly as
 * Dump writes it, and the shipped order decides which game is hit. A fragment that is not found
 * makes std::string::replace throw.
 */
#include "framework/text/GameText.h"
#include "lobby/flow/LobbyUtils.h"
#include "progression/model/brain/BrainType.h"
#include "tests/lobby/LobbyFixture.h"

namespace mirvel {
namespace {

using enum GameName;
using testing::ElementsAre;
using Catalogue = LobbyFixture;

TEST_F(Catalogue, ShipsEighteenReachableGames) {
    EXPECT_EQ(lobby.arrGameShowOrder().size(), 12);
    // The set drops duplicates: twelve tiles and the six extensions that some of them have make
    // 18.
    EXPECT_EQ(std::set(lobby.lstGames().begin(), lobby.lstGames().end()).size(), 18);
    int stages = 0;
    for (const GameName game : lobby.lstGames()) {
        SCOPED_TRACE(EnumName(game));
        const GameBrief& brief = lobby.GetGameBrief(game);
        stages += brief.totalNum;
        EXPECT_TRUE(brief.recommendGame == game || lobby.IsUnlocked(brief.recommendGame));
        EXPECT_TRUE(!LobbyUtils::IsExtendGame(game) || lobby.IsUnlocked(game));
        for (const LevelInfo& info : brief.arrInfos)
            EXPECT_LT(info.freeUnlock, info.stageNum);
    }
    // Fifteen games with 5 modes of 40 stages, Sudoku with 4 of 50 and two tangram sets with 3 of
    // 20 give 3000 + 200 + 120.
    EXPECT_EQ(stages, 3320);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// The tiles of the home page, in their default order, with what each costs and trains.
struct Tile {
    GameName game;
    // The same as game when the tile has no extension.
    GameName extension;
    int unlockLevel;
    int unlockCoin;
    BrainType brain;
};

TEST_F(Catalogue, ShipsTheTilesThePricesAndTheModesOfTheProduct) {
    using enum BrainType;
    // clang-format off
    constexpr Tile TILES[] = {
        {ONE_LINE, ONE_LINE_EXTEND, 1, 0, CREATIVE},     {FLOW, FLOW_EXTEND, 1, 0, ANALYSIS},
        {BLOCK, FOLDING_BLOCKS, 1, 0, IMAGINATION},      {PLUMBER, PLUMBER, 1, 0, LOGIC},
        {SUDOKU, SUDOKU, 1, 0, DIGITAL},                 {MAZE_DASH, ESCAPE, 1, 0, LOGIC},
        {FILL_ONE_LINE, ONE_LINE_CURVE, 2, 100, DIGITAL}, {TANGRAM, TANGRAM_CLASSIC, 3, 100, IMAGINATION},
        {MOONIE, MOONIE, 4, 150, CREATIVE},              {COLOR_FILL, COLOR_FILL, 5, 150, DIGITAL},
        {WEAVE_LINE, WEAVE_LINE, 6, 200, ANALYSIS},      {TANGRAM_SHAPES, TANGRAM_SHAPES, 8, 250, IMAGINATION},
    };
    // clang-format on
    const GameCfg& cfg = lobby.cfgGame();
    ASSERT_EQ(cfg.arrGameBrief.size(), 24);
    EXPECT_THAT(cfg.dicGameOrder, testing::SizeIs(1));
    std::vector<GameName> order;
    for (const Tile& tile : TILES)
        order.push_back(tile.game);
    EXPECT_EQ(lobby.arrGameShowOrder(), order);

    std::set<GameName> named;
    // A failed ASSERT returns from the function it stands in, which must be void. In this lambda
    // it gives up only the one brief, and the loop over the tiles goes on.
    const auto modesOf = [&](const GameBrief& brief) {
        const bool sudoku = brief.name == SUDOKU,
                   tangramSet = brief.name == TANGRAM_SHAPES || brief.name == TANGRAM_CLASSIC;
        const int stages = sudoku ? 50 : tangramSet ? 20 : 40;
        ASSERT_EQ(brief.arrInfos.size(), sudoku ? 4u : tangramSet ? 3u : 5u);
        for (const LevelInfo& info : brief.arrInfos) {
            EXPECT_EQ(info.stageNum, stages);
            // Indexed by the mode's number, so HARD, which is 2, costs 150 and has 10 free stages;
            // a mode without a price has a free count of 0.
            constexpr int PRICES[] = {0, 0, 150, 250, 350};
            EXPECT_EQ(info.unlockCoin, PRICES[static_cast<int>(info.mode)]) << EnumName(info.mode);
            EXPECT_EQ(info.freeUnlock, info.unlockCoin ? 10 : 0);
        }
        EXPECT_EQ(brief.expPerLevel, brief.name == SUDOKU ? 20 : 10);
    };
    for (const Tile& tile : TILES) {
        SCOPED_TRACE(EnumName(tile.game));
        const GameBrief& brief = lobby.GetGameBrief(tile.game);
        EXPECT_EQ(brief.extendGame, tile.extension);
        EXPECT_EQ(std::tie(brief.unlockLevel, brief.unlockCoin, brief.brainType),
                  std::tie(tile.unlockLevel, tile.unlockCoin, tile.brain));
        modesOf(brief);
        // Gathers the games that the tiles lead to, for the check at the end that the five games
        // without modes are not among them.
        named.insert({brief.name, brief.extendGame, brief.recommendGame});
        if (brief.recommendGame != tile.game) {
            const GameBrief& other = lobby.GetGameBrief(brief.recommendGame);
            EXPECT_EQ(std::tie(other.unlockLevel, other.unlockCoin), std::tuple(1, 0));
        }
        if (!brief.HasExtension())
            continue;
        const GameBrief& extension = lobby.GetGameBrief(tile.extension);
        EXPECT_EQ(extension.unlockCoin, 0);
        EXPECT_EQ(extension.brainType, tile.brain);
        EXPECT_FALSE(extension.HasExtension());
        modesOf(extension);
    }
    // The games without a window of their own have a brief and nothing else.
    for (const GameName game : {IGNIS, MAZE_MORE, GEAR, SHIKAKU, TRIANGLE_BLOCK}) {
        SCOPED_TRACE(EnumName(game));
        EXPECT_THAT(lobby.GetGameBrief(game).arrInfos, testing::IsEmpty());
        EXPECT_FALSE(named.contains(game));
    }
}

TEST_F(Catalogue, SortsBriefsAndRecountsTheirStages) {
    // The first totalNum of 200 becomes 7 and the briefs are turned round. One Line must still be
    // found under its name, with a total of 5 modes times 40 stages.
    Json json = *Json::Parse(CatalogueWith(R"("totalNum":200)", R"("totalNum":7)"));
    json.Set("arrGameBrief", Json::ArrayOf(json["arrGameBrief"].Items() | std::views::reverse));
    ASSERT_TRUE(lobby.InitGameCfg(json.Dump()));
    EXPECT_EQ(lobby.GetGameBrief(ONE_LINE).name, ONE_LINE);
    EXPECT_EQ(lobby.GetGameBrief(ONE_LINE).totalNum, 200);
}

TEST_F(Catalogue, RefusesABadOneAndKeepsTheOld) {
    // One fault at a time: broken JSON, a changed game number, a changed mode number, a mode
    // without stages, an extension numbered 24, which is no game, and no default order. Each costs
    // one error, and the catalogue from the fixture goes on answering.
    const std::pair<const char*, const char*> damage[] = {
        {"{", "["},
        {R"("name":3,)", R"("name":2,)"},
        {R"("mode":1,)", R"("mode":2,)"},
        {R"("stageNum":40)", R"("stageNum":0)"},
        {R"("extendGame":8)", R"("extendGame":24)"},
        {R"("default")", R"("fr")"},
    };
    for (const auto& [from, to] : damage)
        EXPECT_FALSE(lobby.InitGameCfg(CatalogueWith(from, to))) << to;
    EXPECT_EQ(log.errors.size(), std::size(damage));
    EXPECT_EQ(lobby.GetGameBrief(SUDOKU).totalNum, 200);
}

TEST_F(Catalogue, OrderDropsWhatIsNoGameAndPutsExtensionsAfterTheirBase) {
    // The new text ends by opening a list under "fr", which takes in the shipped order and keeps
    // the JSON valid. Of the six numbers, 24, 30 and -1 are dropped.
    ASSERT_TRUE(lobby.InitGameCfg(CatalogueWith(R"("default":[)", R"("default":[3,24,1,30,-1,12],"fr":[)")));
    lobby.UpdateGameShowOrder();
    EXPECT_THAT(lobby.arrGameShowOrder(), ElementsAre(PLUMBER, ONE_LINE, SUDOKU));
    EXPECT_THAT(lobby.lstGames(), ElementsAre(PLUMBER, ONE_LINE, ONE_LINE_EXTEND, SUDOKU));
}

TEST_F(Catalogue, AnInstallLinkMovesAnOpenGameToTheFront) {
    // The keys on both sides of arrAdLinks serve to find Plumber's brief. The replacement leaves
    // them out, and InitGameCfg accepts the brief without them.
    const std::string_view plumberLinks = R"("brainType":1,"arrAdLinks":[],"totalNum":200)";
    ASSERT_TRUE(lobby.InitGameCfg(CatalogueWith(plumberLinks, R"("arrAdLinks":["pipes"])")));
    Prefs::SetString("AdImportLink", "app://ad?game=pipes");
    EXPECT_THAT(lobby.FormateGameOrderFromImportAd({FLOW, BLOCK, PLUMBER}), ElementsAre(PLUMBER, FLOW, BLOCK));

    lobby.SaveUnlockState(PLUMBER, UnlockState::LOCK);
    EXPECT_THAT(lobby.FormateGameOrderFromImportAd({FLOW, PLUMBER}), ElementsAre(FLOW, PLUMBER));
    EXPECT_FALSE(Prefs::HasKey("AdImportLink"));
}

TEST_F(Catalogue, DefMeansTheSelectionAndAMissingModeIsLogged) {
    GameSltInfo::name = SUDOKU;
    GameSltInfo::mode = GameMode::HARD;
    // DEF stands for the stored selection in both arguments, here HARD of Sudoku at 150 coins.
    EXPECT_EQ(lobby.GetLevelInfo(GameMode::DEF, DEF).unlockCoin, 150);
    EXPECT_TRUE(lobby.HasNextMode(GameMode::HARD, DEF));
    EXPECT_FALSE(lobby.HasNextMode(GameMode::ELITE, DEF));
    // Sudoku ends at ELITE, so asking for MASTER gives an entry with 0 stages and logs the one
    // error. Asking HasNextMode about ELITE logs nothing.
    EXPECT_EQ(lobby.GetLevelInfo(GameMode::MASTER, DEF).stageNum, 0);
    EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(Catalogue, NamesAModeByItsOwnWordOrElseByItsRank) {
    // "Hexes" is swapped for the game's own text and the number behind it is kept.
    ASSERT_TRUE(lobby.InitGameCfg(CatalogueWith(R"("name":"EASY")", R"("name":"Hexes 2")")));
    EXPECT_EQ(LobbyUtils::GetModeName(GameMode::EASY, ONE_LINE), GameText::GAME_MODE_FLOW_HEXES() + " 2");
    EXPECT_EQ(LobbyUtils::GetModeName(GameMode::HARD, ONE_LINE), "HARD");
    EXPECT_EQ(LobbyUtils::GetModeName(GameMode::MASTER2, ONE_LINE), "MASTERB");
}

} // namespace
} // namespace mirvel
