/*
 * Converts the configuration shared by the stages to and from JSON and supplies the built-in one.
 * Each reader has a writer that uses the same member names, so the two must change together. The
 * item kinds and the guides are maps stored as JSON text inside a string, with every value again a
 * string of its own, while the lists inside a kind or a guide are plain arrays. The queries at the
 * end tell callers where a kind keeps an effect and whether it can ever leave the board.
 */
#include "games/mazedash/model/data/MazeDashConfigData.h"

#include "games/mazedash/model/data/EmbeddedJson.h"

namespace mirvel::mazedash {
namespace {

using enum MazeDashItemEffectObject;
using Effect = MazeDashItemEffect;
using Trigger = MazeDashItemTriggerCondition;

constexpr int LARGEST_INT = std::numeric_limits<int>::max();

// The flags 1, 2 and 4 combine to 7, so the bounds 0 to 7 cover every mix of objects, including
// none.
MazeDashItemEffectData ReadEffect(const Json& json) {
    const int objects = json["itemEffectObject"].Int(0, ToInt(PLAYER | SELF | RELATED_ITEM));
    return {json["itemEffect"].Enum<Effect>(), json["itemTriggerCondition"].Enum<Trigger>(),
            static_cast<MazeDashItemEffectObject>(objects)};
}

Json WriteEffect(const MazeDashItemEffectData& effect) {
    return Json::Object{{"itemEffect", effect.itemEffect},
                        {"itemTriggerCondition", effect.itemTriggerCondition},
                        {"itemEffectObject", effect.itemEffectObject}};
}

// The id is unsigned but is read as an int from 0 up, so a negative number cannot turn into a huge
// id. The effects keep the order of the document, because placed items match their parameters to
// them by position.
MazeDashItemData ReadKind(const Json& json) {
    MazeDashItemData kind;
    kind.itemId = json["itemId"].Int(0, LARGEST_INT);
    kind.itemName = json["itemName"].String();
    kind.idleTransition = json["idleTransition"].String();
    kind.disappearEffect = json["disappearEffect"].String();
    kind.disappearEffectType = json["disappearEffectType"].Enum<EffectType>();
    kind.disappearSound = json["disappearSound"].String();
    kind.lstItemEffectData = json["lstItemEffectData"].ListOf(ReadEffect);
    return kind;
}

Json WriteKind(const MazeDashItemData& kind) {
    return Json::Object{{"itemId", kind.itemId},
                        {"itemName", kind.itemName},
                        {"idleTransition", kind.idleTransition},
                        {"disappearEffect", kind.disappearEffect},
                        {"disappearEffectType", kind.disappearEffectType},
                        {"disappearSound", kind.disappearSound},
                        {"lstItemEffectData", Json::ArrayOf(kind.lstItemEffectData, WriteEffect)}};
}

// Neither number is bounded, which lets NO_HAND, -1, be stored and read back like any other
// transition id.
std::vector<MazeDashGuideData> ReadGuide(const Json& json) {
    return json.ListOf([](const Json& step) {
        return MazeDashGuideData{step["guideTextId"].Int(), step["guideTransitionId"].Int()};
    });
}

Json WriteGuide(const std::vector<MazeDashGuideData>& steps) {
    return Json::ArrayOf(steps, [](const MazeDashGuideData& step) {
        return Json::Object{{"guideTextId", step.guideTextId}, {"guideTransitionId", step.guideTransitionId}};
    });
}

// The order of the effects is part of the file format: a placed item's parameter lists line up
// with it. The arrow kind turns the player with its second effect, so a placed arrow keeps its
// heading in parameter list 1. Inserting an effect before it would shift that place for existing
// stages.
OrderedMap<unsigned, MazeDashItemData> BuiltInKinds() {
    constexpr MazeDashItemEffectData STOPS{Effect::STOP, Trigger::COLLISION, PLAYER};
    constexpr MazeDashItemEffectData BREAKS{Effect::DISAPPEAR, Trigger::COLLISION, SELF};
    constexpr MazeDashItemEffectData TURNS{Effect::CHANGE_DIRECTION, Trigger::THROUGH, PLAYER};
    constexpr MazeDashItemEffectData TELEPORTS{Effect::TRANSFER, Trigger::THROUGH, PLAYER};
    constexpr MazeDashItemEffectData IS_USED_UP{Effect::DISAPPEAR, Trigger::THROUGH, SELF};
    // A teleport also takes its related item away, so neither end is left once one has been used.
    constexpr MazeDashItemEffectData PAIR_IS_USED_UP{Effect::DISAPPEAR, Trigger::THROUGH, SELF | RELATED_ITEM};
    constexpr MazeDashItemEffectData OPENS{Effect::DISAPPEAR, Trigger::RELATED_ITEM_ALL_DISAPPEAR, SELF};

    OrderedMap<unsigned, MazeDashItemData> kinds;
    // Sets the id and the name from the enumeration, so that the map key equals itemId and
    // MazeDashItemData::Is, which compares names, recognises the kind.
    const auto add = [&](MazeDashItemKind id, MazeDashItemData kind) {
        kind.itemId = ToInt(id);
        kind.itemName = EnumName(id);
        kinds.Add(kind.itemId, kind);
    };
    add(MazeDashItemKind::NORMAL_WALL, {.lstItemEffectData = {STOPS}});
    add(MazeDashItemKind::BREAKABLE_WALL, {.disappearEffect = "baoz",
                                           .disappearEffectType = EffectType::Partical,
                                           .disappearSound = "breakable_wall_disappear",
                                           .lstItemEffectData = {STOPS, BREAKS}});
    add(MazeDashItemKind::DIRECTION, {.idleTransition = "jiantou",
                                      .disappearEffectType = EffectType::UITransition,
                                      .disappearSound = "direction_disappear",
                                      .lstItemEffectData = {STOPS, TURNS, IS_USED_UP}});
    add(MazeDashItemKind::TRANSFER, {.idleTransition = "chuansongmen",
                                     .disappearEffectType = EffectType::UITransition,
                                     .disappearSound = "transfer_disappear",
                                     .lstItemEffectData = {TELEPORTS, PAIR_IS_USED_UP}});
    add(MazeDashItemKind::KEY, {.idleTransition = "yaoshi",
                                .disappearEffect = "yaoshi_xiaoshi",
                                .disappearEffectType = EffectType::UITransition,
                                .disappearSound = "key_disappear",
                                .lstItemEffectData = {IS_USED_UP}});
    // The only built-in kind that waits for related items: it stops players on collision until all
    // of those have disappeared.
    add(MazeDashItemKind::LOCK, {.idleTransition = "suo",
                                 .disappearEffect = "lock_baoza",
                                 .disappearEffectType = EffectType::UITransition,
                                 .disappearSound = "lock_disappear",
                                 .lstItemEffectData = {STOPS, OPENS}});
    return kinds;
}

} // namespace

// Gives an index and not a flag. Position 0 is a valid result, as for STOP in a normal wall, so
// callers must test whether the optional holds a value and not whether the number is zero.
std::optional<size_t> MazeDashItemData::FindEffect(MazeDashItemEffect effect) const {
    const auto found = std::ranges::find(lstItemEffectData, effect, &MazeDashItemEffectData::itemEffect);
    if (found == lstItemEffectData.end())
        return std::nullopt;
    return found - lstItemEffectData.begin();
}

// Of the built-in kinds only the normal wall qualifies. Breakable walls, arrows and locks stop
// players too, but each has a DISAPPEAR effect on itself; teleports and keys have no STOP.
bool MazeDashItemData::IsPermanentWall() const {
    return FindEffect(Effect::STOP) && std::ranges::none_of(lstItemEffectData, &MazeDashItemEffectData::RemovesSelf);
}

// The guide keys have the form mode_level, so "1_2" belongs to mode 1, level 2, and has three
// steps that share text 2.
MazeDashConfigData MazeDashConfigData::BuiltIn() {
    return {.decorationTypeCount = 5,
            .dicItemData = BuiltInKinds(),
            .colorCount = 5,
            .moveTime = 0.1,
            .tipStep = 2,
            .dicGuide = {{"1_1", {{1, 0}}}, {"1_2", {{2, 0}, {2, 3}, {2, 2}}}},
            .firstEnterRewardTip = "1_6"};
}

// At least one colour and one swipe per hint are required. The duration is read without bounds, so
// zero and negative values are turned down separately. A map key that occurs twice is an error,
// not an overwrite.
Result<MazeDashConfigData> MazeDashConfigData::FromJson(std::string_view text) {
    return ReadJson(text, [](const Json& json) -> Result<MazeDashConfigData> {
        MazeDashConfigData config;
        config.decorationTypeCount = json["decorationTypeCount"].Int();
        config.dicItemData = ReadEmbeddedMap<unsigned>(json["dicItemData"], ReadKind);
        config.colorCount = json["colorCount"].Int(1, LARGEST_INT);
        config.moveTime = json["moveTime"].Double();
        config.tipStep = json["tipStep"].Int(1, LARGEST_INT);
        config.dicGuide = ReadEmbeddedMap<std::string>(json["dicGuide"], ReadGuide);
        config.firstEnterRewardTip = json["firstEnterRewardTip"].String();
        if (config.moveTime <= 0)
            return Fail("a dash cannot last {} seconds", config.moveTime);
        return config;
    });
}

std::string MazeDashConfigData::ToJson() const {
    return Json(Json::Object{{"decorationTypeCount", decorationTypeCount},
                             {"dicItemData", WriteEmbeddedMap(dicItemData, WriteKind)},
                             {"colorCount", colorCount},
                             {"moveTime", moveTime},
                             {"tipStep", tipStep},
                             {"dicGuide", WriteEmbeddedMap(dicGuide, WriteGuide)},
                             {"firstEnterRewardTip", firstEnterRewardTip}})
        .Dump();
}

// Empties the two maps and leaves the numbers as they are. Pointers to kinds obtained earlier must
// not be used after this.
void MazeDashConfigData::Dispose() {
    dicItemData.clear();
    dicGuide.clear();
}

} // namespace mirvel::mazedash
