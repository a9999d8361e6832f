/*
 * Chooses the channel flag and host action for the button's type once, at start, and passes both
 * to a shared step that finds the button, wires it and shows or hides it. The e-mail type fills in
 * its text first.
 */
#include "platform/widgets/PlatformBtn.h"

#include "engine/core/Log.h"
#include "platform/ads/ADManager.h"

namespace mirvel {

void PlatformBtn::OnStart() {
    const ChannelObj& channel = ADManager::channelInfo();
    switch (_btype) {
        case BtnType::Privacy:
            return Offer(channel.ysclBtn, &ADManager::ShowPrivacy);
        case BtnType::MoreGame:
            return Offer(channel.moreGames, &ADManager::ShowMoreGame);
        case BtnType::Logout:
            return Offer(channel.showLogout, &ADManager::Logout);
        case BtnType::Email:
            ShowEmail(channel.mail);
            return Offer(channel.showMail, nullptr);
    }
}

void PlatformBtn::Offer(bool offered, Action onClick) {
    auto* trigger = object().GetInChildren<widgets::Button>(true);
    if (!trigger)
        return Log::Error("@PlatformBtn there is no button under {}", object().path());
    // Added even when the button is not offered, so one that is activated later is already wired.
    trigger->onClick.Add(std::move(onClick));
    trigger->object().SetActive(offered);
}

void PlatformBtn::ShowEmail(const std::string& mail) {
    if (auto* title = object().GetInChildren<widgets::Text>(true))
        title->text = mail;
}

} // namespace mirvel
