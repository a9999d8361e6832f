// Commands for the rewards, the store and the reminders: windows that take values, and the services' answers.
#include "framework/windows/WindowManager.h"
#include "platform/services/ThirdSDK.h"
#include "progression/model/OfferReward.h"
#include "progression/model/brain/BrainModel.h"
#include "progression/view/shop/UIPurchaseWindow.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

// Put before the word of "purchase", so scripts name a product by its last part.
constexpr const char* PRODUCT_PREFIX = "com.zorvane.app.mirvel.";

// Takes the same road as an answer from the services, then runs two steps so that the app can
// react before the script goes on.
void Post(Player& player, THIRD_EVENT_TYPE type, Payload payload = {}) {
    ThirdEvent::inst().SendEvent(type, std::move(payload));
    player.Step(2);
}

// The word "failed" is reserved: it sends the failure event with an empty payload. Anything else
// is taken as the end of a product id and reported as bought.
void AnswerPurchase(Player& player, const Arguments& words) {
    if (words[0] == "failed")
        Post(player, THIRD_EVENT_TYPE::TET_IAP_PURCHASE_FAILED);
    else
        Post(player, THIRD_EVENT_TYPE::TET_IAP_PURCHASE, PRODUCT_PREFIX + words[0]);
}

void OpenReminder(Player& player, const Arguments& words) {
    Post(player, THIRD_EVENT_TYPE::TET_NOTIFICATIONS_CLICK, UTNotifyData{.Id = words.Int(0)});
}

// The model is changed by adding, so the command adds the difference: with 30 held and 50 wanted
// it adds 20, and with 10 wanted it adds -20.
void SetBrain(Player&, const Arguments& words) {
    const auto type = words.Enum<BrainType>(0);
    BrainModel::inst().AddBrainValue(type, words.Int(1) - BrainModel::inst().GetBrainValue(type));
}

// Turns the page of a purchase window that is already there; it does not open one.
void ShowCoinPage(Player& player, const Arguments&) {
    using UI::Common::UIPurchaseWindow;
    player.Get<UIPurchaseWindow>("PURCHASE").SetFrameState(UIPurchaseWindow::GOLD);
}

// The payload's type belongs to the window: a number, a null pointer, a bool or a BrainType.
// Changing one here means changing what that window reads.
const bool registered = RegisterCommands({
    {"reward", [](auto&, const Arguments& w) { OfferReward(w.Int(0), ObtainType::OT_FREE_COIN); }},
    {"wheel-prize", [](auto&, const Arguments& w) { WindowManager::Open(WindowId::ROULETTE_REWARD, w.Int(0)); }},
    {"hint-effect", [](auto&, auto&) { WindowManager::Open(WindowId::USE_TIP_EFFECT, nullptr); }},
    {"rate-us", [](auto&, auto&) { WindowManager::Open(WindowId::RATE_US, false); }},
    {"brain", SetBrain},
    {"brain-effect",
     [](auto&, const Arguments& w) { WindowManager::Open(WindowId::BRAIN_ADD_EFFECT, w.Enum<BrainType>(0)); }},
    {"coin-page", ShowCoinPage},
    {"purchase", AnswerPurchase},
    {"reminder", OpenReminder},
});

// A second registration, because facts and commands are kept in separate tables.
const bool factsRegistered = RegisterFacts({{"palette", 0, [](auto&, auto&) { return Palette::selected(); }}});

} // namespace
} // namespace mirvel::drive
