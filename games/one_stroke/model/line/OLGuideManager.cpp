/*
 * Finds the guide text of a stage by its game and stage key in a fixed table, and returns an empty
 * string when no entry fits.
 */
#include "games/one_stroke/model/line/OLGuideManager.h"

#include "framework/text/GameText.h"

namespace mirvel::one_stroke {
namespace {

struct Guide {
    GameName game;
    std::string_view stageKey;
    // A function rather than a string, so the text is fetched when asked for and the table can be
    // constexpr.
    std::string (*text)();
};

constexpr Guide GUIDES[] = {
    {GameName::ONE_LINE, "1_1", GameText::OL_GUIDE_1_1},
    {GameName::ONE_LINE, "1_10", GameText::OL_GUIDE_1_10},
    {GameName::ONE_LINE, "2_10", GameText::OL_GUIDE_2_10},
    {GameName::ONE_LINE_EXTEND, "2_26", GameText::OL_EXTEND_GUIDE_2_26},
    {GameName::ONE_LINE_EXTEND, "3_1", GameText::OL_EXTEND_GUIDE_3_51},
};

} // namespace

OLGuideManager& OLGuideManager::inst() {
    static OLGuideManager manager;
    return manager;
}

std::string OLGuideManager::GetStageKey(int level, int stage) const {
    return fmt::format("{}_{}", level, stage);
}

std::string OLGuideManager::GetGuideTip(GameName gameName, int level, int stage) const {
    for (const Guide& guide : GUIDES) {
        // Whole keys are compared, so level 1, stage 10 gives "1_10" and does not match "1_1".
        if (guide.game == gameName && guide.stageKey == GetStageKey(level, stage))
            return guide.text();
    }
    return {};
}

} // namespace mirvel::one_stroke
