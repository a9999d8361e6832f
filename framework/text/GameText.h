/*
 * Gives each on-screen text a named function that returns the translation of one literal through
 * `_`. Nothing is kept between calls, so a caller gets the answer that holds when it asks. Texts
 * with numbered placeholders come back unfilled, and the caller supplies the values in the order
 * the numbers give, {0} first. Functions that share a literal share its translation, so a change
 * to that entry shows in all of them.
 */
#pragma once

#include <string>
#include <string_view>

namespace mirvel {

// The texts that code puts on screen, in the current language. Each source text is also the key of the files
// resources/Langue/*_code.xml, so it must not change by a single character. Placeholders are filled with Format.
class GameText {
public:
    // The translation of a source text, or the text itself.
    static std::string _(std::string_view source);

    // Game names
    static std::string GAME_SUDOKU() { return _("数独"); }
    static std::string GAME_PLUMBER() { return _("接水管"); }
    static std::string GAME_ONE_LINE() { return _("一笔画"); }
    // The source text speaks of a runaway snake, so look in the language files for that and not
    // for the function's name.
    static std::string GAME_COLOR_FILL() { return _("逃跑的蛇"); }
    static std::string GAME_MAZE_DASH() { return _("冲撞迷阵"); }
    static std::string GAME_TANGRAM() { return _("七巧板"); }
    static std::string GAME_TANGRAM_SHAPES() { return _("动物拼图"); }
    // These characters also end the keys of GAME_FILL_ONE_LINE and GAME_ONE_LINE_CURVE, so a blind
    // search and replace would alter three keys.
    static std::string GAME_FLOW() { return _("连线"); }
    static std::string GAME_BLOCK() { return _("填方块"); }
    static std::string GAME_ESCAPE() { return _("逃脱"); }
    static std::string GAME_FILL_ONE_LINE() { return _("一笔连线"); }
    static std::string GAME_WEAVE_LINE() { return _("点线交织"); }
    static std::string GAME_ONE_LINE_CURVE() { return _("曲连线"); }
    static std::string GAME_IGNIS() { return _(""); }
    static std::string GAME_MAZEMORE() { return _(""); }
    static std::string GAME_GEAR() { return _(""); }
    static std::string GAME_MOONIE() { return _("刷油漆"); }
    static std::string GAME_SHIKAKU() { return _(""); }
    static std::string GAME_FOLDING_BLOCKS() { return _("翻牌子"); }
    static std::string GAME_TRIANGLE_BLOCK() { return _(""); }

    // Mode names
    static std::string GAME_MODE_EASY() { return _("EASY"); }
    static std::string GAME_MODE_NORMAL() { return _("NORMAL"); }
    static std::string GAME_MODE_HARD() { return _("HARD"); }
    static std::string GAME_MODE_ELITE() { return _("ELITE"); }
    static std::string GAME_MODE_ELITE2() { return _("ELITE2"); }
    static std::string GAME_MODE_EXPERT() { return _("EXPERT"); }
    static std::string GAME_MODE_EXPERT2() { return _("EXPERT2"); }
    static std::string GAME_MODE_MASTER() { return _("MASTER"); }
    // From here the source texts are Chinese instead of English: classic, block, professional,
    // bridge and hexagon.
    static std::string GAME_MODE_EXTEND1() { return _("经典"); }
    static std::string GAME_MODE_EXTEND2() { return _("方块"); }
    static std::string GAME_MODE_PROFESSION() { return _("专业"); }
    static std::string GAME_MODE_FLOW_BRIDGES() { return _("桥"); }
    static std::string GAME_MODE_FLOW_HEXES() { return _("六边形"); }

    // Language names
    static std::string LANGUE_0() { return _("English"); }
    // Each source name is written in its own language, so where a translation is absent its
    // speakers can still recognise it.
    static std::string LANGUE_1() { return _("简体中文"); }
    static std::string LANGUE_2() { return _("Português"); }
    static std::string LANGUE_3() { return _("русский язык"); }

    // Time units
    static std::string TIME_DAY() { return _("天"); }
    // The units carry no placeholder; the number has to be joined on by the caller.
    static std::string TIME_HOUR() { return _("小时"); }
    static std::string TIME_MINUTE() { return _("分钟"); }
    static std::string TIME_SECOND() { return _("秒"); }

    // Common texts
    static std::string COMMON_1() { return _("是否消耗 {0} 钻石购买 {1} 次提示？"); }
    static std::string COMMON_2() { return _("今日看广告获得提示的次数已用完！"); }
    static std::string COMMON_3() { return _("({0}/{1})"); }
    static std::string COMMON_4() { return _("登陆失败。"); }
    // With 2 and 15 this gives "2-15". ONE_LINE_3 and SUDOKU_1 use the same key, so the three
    // cannot be translated apart.
    static std::string COMMON_5() { return _("{0}-{1}"); }
    static std::string COMMON_6() { return _("当前取不到广告"); }
    static std::string COMMON_7() { return _("是否消耗 {0} 钻石解锁所有关卡？"); }
    static std::string COMMON_8() { return _("设置"); }
    static std::string COMMON_9() { return _("商店"); }
    // The amount 1 is part of the text, so it fits no other amount. NOTIFICATION_5 has the same
    // key.
    static std::string COMMON_10() { return _("获得1个提示"); }
    static std::string COMMON_11() { return _("联网后可获得金币。"); }
    // {0} is the name of what has opened. COMMON_19 says nearly the same under a key of its own,
    // with a [br] inside.
    static std::string COMMON_12() { return _("{0}已开启"); }
    static std::string COMMON_13() { return _("扩展玩法"); }
    static std::string COMMON_14() { return _("金币不足"); }
    static std::string COMMON_15() { return _("---Please don't delete the important info below!---"); }
    static std::string COMMON_16() { return _("任务"); }
    // {0} is a level: with 12, the player must reach level 12 to unlock the game for free.
    static std::string COMMON_17() { return _("你需要达到{0}级来免费解锁这个游戏"); }
    // {0} is the price in gold coins, not diamonds as in COMMON_1 and COMMON_7, and {1} is what it
    // unlocks. Swapped values would still fill the text but misstate the offer.
    static std::string COMMON_18() { return _("是否消耗 {0} 金币解锁 {1}？"); }
    static std::string COMMON_19() { return _("{0}[br]已经开启！"); }
    // The colon is the full-width one; an ASCII colon would make a different key.
    static std::string COMMON_20() { return _("{0}：{1}"); }
    static std::string COMMON_21() { return _("我"); }
    static std::string COMMON_22() { return _("脑力"); }
    static std::string COMMON_23() { return _("{0}倍"); }
    // With 3 and 7 this reads "第 3-7 关完成", stage 3-7 cleared.
    static std::string STAGE_CLEARED() { return _("第 {0}-{1} 关完成"); }
    static std::string STAGE_LOAD_FAILED() { return _("无法加载这个关卡"); }
    static std::string ROULETTE_1() { return _(""); }

    // One-stroke games
    static std::string ONE_LINE_1() { return _("LEVEL {0}"); }
    static std::string ONE_LINE_3() { return _("{0}-{1}"); }
    static std::string OL_GUIDE_1_1() { return _("教学关卡"); }
    static std::string OL_GUIDE_1_10() { return _("箭头表示只能按指定方向通过"); }
    static std::string OL_GUIDE_2_10() { return _("双线必须通过两次"); }
    // The quotation marks here are curly, while OL_EXTEND_GUIDE_3_51 uses straight ones. Both
    // kinds are part of their keys.
    static std::string OL_EXTEND_GUIDE_2_26() {
        return _("空心点是一个‘穿越点’，当您触摸‘穿越点’时，它将被转移到另一个‘穿越点’");
    }
    static std::string OL_EXTEND_GUIDE_3_51() { return _("黄色点是一个'方向触发'，黄色的箭头将被触发器改变方向"); }

    // Sudoku technique names
    static std::string SUDOKU_S_FULL_HOUSE() { return _("Full House"); }
    static std::string SUDOKU_S_NAKED_SINGLE() { return _("Naked Single"); }
    static std::string SUDOKU_S_HIDDEN_SINGLE() { return _("Hidden Single"); }
    // The spelling varies between names: "Type1" here, "type 1" for the unique rectangles. The
    // lookup goes by these spellings, so evening them out loses the translations.
    static std::string SUDOKU_S_LOCKED_CANDIDATE_TYPE_1() { return _("Locked Candidates Type1"); }
    static std::string SUDOKU_S_LOCKED_CANDIDATE_TYPE_2() { return _("Locked Candidates Type2"); }
    static std::string SUDOKU_S_HIDDEN_PAIR() { return _("Hidden Pair"); }
    static std::string SUDOKU_S_NAKED_PAIR() { return _("Naked Pair"); }
    static std::string SUDOKU_S_HIDDEN_TRIPLE() { return _("Hidden Triple"); }
    static std::string SUDOKU_S_NAKED_TRIPLE() { return _("Naked Triple"); }
    static std::string SUDOKU_S_HIDDEN_QUADRUPLE() { return _("Hidden Quadruple"); }
    static std::string SUDOKU_S_NAKED_QUADRUPLE() { return _("Naked Quadruple"); }
    static std::string SUDOKU_S_UNIQUE_RECTANGLE_TYPE_1() { return _("Unique Rectangle type 1"); }
    static std::string SUDOKU_S_UNIQUE_RECTANGLE_TYPE_2() { return _("Unique Rectangle type 2"); }
    static std::string SUDOKU_S_UNIQUE_RECTANGLE_TYPE_3() { return _("Unique Rectangle type 3"); }
    static std::string SUDOKU_S_UNIQUE_RECTANGLE_TYPE_4() { return _("Unique Rectangle type 4"); }
    static std::string SUDOKU_S_X_WING() { return _("X-Wing"); }
    static std::string SUDOKU_S_SKYSCRAPER() { return _("Skyscraper"); }
    static std::string SUDOKU_S_STRING_KITE_2() { return _("2-String Kite"); }
    static std::string SUDOKU_S_TURBOT_FISH() { return _("Turbot Fish"); }
    static std::string SUDOKU_S_EMPTY_RECTANGLE() { return _("Empty Rectangle"); }
    static std::string SUDOKU_S_W_WING() { return _("W-Wing"); }
    static std::string SUDOKU_S_XY_WING() { return _("XY-Wing"); }
    static std::string SUDOKU_S_XYZ_WING() { return _("XYZ-Wing"); }

    // Sudoku texts
    static std::string SUDOKU_1() { return _("{0}-{1}"); }
    static std::string SUDOKU_2() { return _("重置后将重新开始，是否重置？"); }
    static std::string SUDOKU_3() { return _("沙盘将自动填充所有格的候选数，是否填充？"); }
    static std::string SUDOKU_4() { return _("删除沙盘中错误的数字和候选数"); }
    static std::string SUDOKU_5() { return _("沙盘中存在缺失的标记，是否自动填充？"); }
    static std::string SUDOKU_6() { return _("算法尚未完善，是否给予一个随机答案？"); }
    static std::string SUDOKU_7() { return _("是否继续上次未完成的游戏进度？"); }
    // Row, column and box: words for the units that the explanations below place a cell in.
    static std::string SUDOKU_11() { return _("行"); }
    static std::string SUDOKU_12() { return _("列"); }
    static std::string SUDOKU_13() { return _("宫"); }
    static std::string SUDOKU_14() { return _("因此 {0} 应该填入的数字是 {1}。"); }
    // {0} is the cell, {1} the unit it lies in and {2} the digits still missing there. The comma
    // after {1} is an ASCII one up to SUDOKU_19, and full-width in SUDOKU_21 and SUDOKU_26.
    static std::string SUDOKU_15() { return _("观察 {0} 所在的 {1},发现尚未填入的数字是 {2}。"); }
    static std::string SUDOKU_16() { return _("观察 {0} 所在的 {1},发现其他格的数字 {2} 都被排除了。"); }
    // Here the digit has only this cell left in the unit; in SUDOKU_19 the cell has only this
    // digit left.
    static std::string SUDOKU_17() { return _("观察 {0} 所在的 {1},发现只有此格拥有候选数 {2}。"); }
    static std::string SUDOKU_18() { return _("观察 {0} 所在的 {1},发现还可填入的数字只剩 {2}。"); }
    static std::string SUDOKU_19() { return _("观察 {0} 所在的 {1},发现此格只剩候选数 {2}。"); }
    static std::string SUDOKU_20() { return _("因此应该排除关联 {0} 中 {1} 的候选数 {2}。"); }
    // {4} and {6} count the same group of cells, so a pair passes 2 for both. SUDOKU_26 and
    // SUDOKU_27 split this text in two: the first keeps {0} to {4}, and in the second {5}, {6} and
    // {7} become {0}, {1} and {2}.
    static std::string SUDOKU_21() {
        return _("观察 {0} 所在的 {1}，候选数 {2} 锁定了 {3} 内的这{4}格。而 {5} 刚好在这{6}格的关联 {7} 。");
    }
    static std::string SUDOKU_23() { return _("因此应该排除 {0} 内的其他候选数。"); }
    // Differs from SUDOKU_20 only by the space before 关联, which makes it a key of its own.
    static std::string SUDOKU_24() { return _("因此应该排除 关联 {0} 中 {1} 的候选数 {2}。"); }
    // Joins SUDOKU_23 and SUDOKU_24: {0} is the former's, and {1}, {2}, {3} stand for the latter's
    // {0}, {1}, {2}.
    static std::string SUDOKU_25() { return _("因此应该排除 {0} 内的其他候选数 和 关联 {1} 中 {2} 的候选数 {3}。"); }
    static std::string SUDOKU_26() { return _("观察 {0} 所在的 {1}，候选数 {2} 锁定了 {3} 内的这{4}格。"); }
    static std::string SUDOKU_27() { return _("而 {0} 刚好在这{1}格的关联 {2} 。"); }
    // {0} names the cells, {1} their candidates and {2} the pattern they form.
    static std::string SUDOKU_28() { return _("观察 {0} 候选数 {1} 形成了 {2}。"); }
    // The text speaks of red marks, so it holds only while the candidates to remove are drawn in
    // red.
    static std::string SUDOKU_29() { return _("因此应该排除红色标注的候选数。"); }

    // Stars, tangram and rewards
    static std::string TANGRAM_1() { return _("{0} Pieces"); }
    static std::string TANGRAM_2() { return _("Beginner"); }
    static std::string NEXT_STAR_NEED_TIME() { return _("Next Star"); }
    static std::string THREE_STAR_NEED_TIME() { return _("3 Star"); }
    static std::string SEVEN_REWARD_1() { return _("Day{0}"); }
    static std::string ONLINE_REWARD_1() { return _("congratulate!"); }
    static std::string ONLINE_REWARD_2() { return _("select your gift!"); }
    // {0} is the amount, so 50 gives "you won 50 gold coins."
    static std::string ONLINE_REWARD_3() { return _("you won {0} gold coins."); }
    static std::string BUY_TIP_1() { return _("FREE!"); }

    // Store, reminders and hints
    static std::string IAP_FAIL_TIP() { return _("购买失败！"); }
    static std::string NOTIFICATION_1() { return _("获得免费提示"); }
    static std::string NOTIFICATION_2() { return _("这个是你要的答案么？"); }
    static std::string NOTIFICATION_3() { return _("新游戏"); }
    static std::string NOTIFICATION_4() { return _("新游戏等你挑战！"); }
    static std::string NOTIFICATION_5() { return _("获得1个提示"); }

    // Other games
    static std::string ESCAPE_1() { return _("此题无解!"); }
    static std::string IGNIS_1() { return _(""); }
    static std::string IGNIS_2() { return _(""); }
    static std::string IGNIS_3() { return _(""); }
    static std::string IGNIS_4() { return _(""); }
    static std::string IGNIS_5() { return _(""); }
    static std::string IGNIS_6() { return _(""); }
    static std::string GEAR_1() { return _(""); }
    static std::string SHIKAKU_1() { return _(""); }
    static std::string SHIKAKU_2() { return _(""); }
    static std::string SHIKAKU_3() { return _(""); }
    static std::string SHIKAKU_4() { return _(""); }
    static std::string SHIKAKU_5() { return _(""); }
    static std::string SHIKAKU_6() { return _(""); }

    // Brain rating
    static std::string BRAIN_1() { return _("脑力值"); }
    // Logic, numbers, creation, analysis and imagination, from here to BRAIN_6. They are plain
    // labels without a place for a score.
    static std::string BRAIN_2() { return _("逻辑"); }
    static std::string BRAIN_3() { return _("数字"); }
    static std::string BRAIN_4() { return _("创造"); }
    static std::string BRAIN_5() { return _("分析"); }
    static std::string BRAIN_6() { return _("想象"); }
};

} // namespace mirvel
