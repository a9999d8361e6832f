#include "framework/text/GameText.h"
#include "lobby/flow/LobbyUtils.h"
#include "tests/lobby/LobbyFixture.h"

namespace mirvel {
namespace {

using enum GameName;
using testing::ElementsAre;
using Catalogue = LobbyFixture;

TEST_F(Catalogue, ShipsEighteenReachableGames) {
    EXPECT_EQ(lobby.arrGameShowOrder().size(), 12);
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
    EXPECT_EQ(stages, 3320);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Catalogue, SortsBriefsAndRecountsTheirStages) {
    Json json = *Json::Parse(CatalogueWith(R"("totalNum":200)", R"("totalNum":7)"));
    json.Set("arrGameBrief", Json::ArrayOf(json["arrGameBrief"].Items() | std::views::reverse));
    ASSERT_TRUE(lobby.InitGameCfg(json.Dump()));
    EXPECT_EQ(lobby.GetGameBrief(ONE_LINE).name, ONE_LINE);
    EXPECT_EQ(lobby.GetGameBrief(ONE_LINE).totalNum, 200);
}

TEST_F(Catalogue, RefusesABadOneAndKeepsTheOld) {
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
    ASSERT_TRUE(lobby.InitGameCfg(CatalogueWith(R"("default":[)", R"("default":[3,24,1,30,-1,12],"fr":[)")));
    lobby.UpdateGameShowOrder();
    EXPECT_THAT(lobby.arrGameShowOrder(), ElementsAre(PLUMBER, ONE_LINE, SUDOKU));
    EXPECT_THAT(lobby.lstGames(), ElementsAre(PLUMBER, ONE_LINE, ONE_LINE_EXTEND, SUDOKU));
}

TEST_F(Catalogue, AnInstallLinkMovesAnOpenGameToTheFront) {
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
    EXPECT_EQ(lobby.GetLevelInfo(GameMode::DEF, DEF).unlockCoin, 150);
    EXPECT_TRUE(lobby.HasNextMode(GameMode::HARD, DEF));
    EXPECT_FALSE(lobby.HasNextMode(GameMode::ELITE, DEF));
    EXPECT_EQ(lobby.GetLevelInfo(GameMode::MASTER, DEF).stageNum, 0);
    EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(Catalogue, NamesAModeByItsOwnWordOrElseByItsRank) {
    ASSERT_TRUE(lobby.InitGameCfg(CatalogueWith(R"("name":"EASY")", R"("name":"Hexes 2")")));
    EXPECT_EQ(LobbyUtils::GetModeName(GameMode::EASY, ONE_LINE), GameText::GAME_MODE_FLOW_HEXES() + " 2");
    EXPECT_EQ(LobbyUtils::GetModeName(GameMode::HARD, ONE_LINE), "HARD");
    EXPECT_EQ(LobbyUtils::GetModeName(GameMode::MASTER2, ONE_LINE), "MASTERB");
}

} // namespace
} // namespace mirvel
