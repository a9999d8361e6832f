/*
 * Supplies dialog texts by handing a Chinese source string to the language model on each call. The
 * result follows the language at the time of that call, so a widget that is already built keeps
 * the text it was given until someone sets it again.
 */
#pragma once

#include <string>

#include "framework/text/LangueModel.h"

namespace mirvel {

// The texts of the gate, the quit view and the host's cards, in the player's language.
class PlatformText {
public:
    // Each getter returns its own string by value, which a caller may move straight into a widget.
    static std::string Close() { return Translate("关闭"); }
    static std::string Cancel() { return Translate("取消"); }
    static std::string Tagline() { return Translate("每天动动脑，轻松解谜题"); }
    static std::string Welcome() { return Translate("欢迎"); }
    static std::string Consent() {
        return Translate("你的游戏进度只保存在这台设备上，不会发送到任何地方。开始之前，请阅读并同意隐私政策。");
    }
    static std::string PolicyTitle() { return Translate("隐私政策"); }
    static std::string Agree() { return Translate("同意并开始"); }
    static std::string Decline() { return Translate("不同意并退出"); }
    static std::string PolicySummary() { return Translate("一切都留在这台设备上。"); }
    static std::string PolicyStored() {
        return Translate("游戏会在这台设备上保存你的进度、金币、设置、游玩日期和一个随机生成的编号。");
    }
    static std::string PolicyNetwork() {
        return Translate("游戏没有账号、广告和跟踪，也不会连接网络。奖励视频只是一段简短的倒计时。");
    }
    static std::string PolicyContact() {
        return Translate("如果你选择联系我们，游戏会打开一封附有设备信息的邮件草稿，是否发送由你决定。");
    }
    static std::string PolicyErase() { return Translate("删除游戏的数据文件夹即可清除全部数据。"); }
    static std::string QuitQuestion() { return Translate("要退出游戏吗？"); }
    static std::string QuitNote() { return Translate("你的进度已保存。"); }
    static std::string Quit() { return Translate("退出"); }
    static std::string VideoTitle() { return Translate("奖励视频"); }
    static std::string VideoNote() { return Translate("这段倒计时代替视频广告。等它结束即可领取奖励。"); }

private:
    // The source string is all that the lookup receives, so rewording a literal above also means
    // updating the translations filed under the old wording.
    static std::string Translate(std::string_view source) { return LangueModel::inst().Translation(source); }
};

} // namespace mirvel
