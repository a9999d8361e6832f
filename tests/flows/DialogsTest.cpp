/*
 * Checks the callbacks, coin bar and services behind the app's dialogs. Callbacks made by Note
 * append words to one string, so comparing it shows which ran, how often and in what order. Report
 * plays the sign-in service. The tests mix direct calls with scripted taps.
 */
#include "engine/system/Device.h"
#include "framework/windows/WindowManager.h"
#include "platform/Deployment.h"
#include "platform/services/ThirdEvent.h"
#include "progression/model/CharModel.h"
#include "tests/flows/AppTest.h"
#include "ui/common/Game.h"
#include "ui/toolkit/controls/Button.h"

namespace mirvel {
namespace {

class Dialogs : public AppTest {
protected:
    // The tests call the game's own functions directly, often before any Play, so the app must be
    // running already.
    void SetUp() override { player.Launch(); }

    Action Note(const char* word) {
        return Detached{[this, word] { heard += word; }};
    }

    // No back end reports here, so the test plays one.
    static void Report(THIRD_EVENT_TYPE event) {
        // Runs each delivery on the spot, so the window has reacted before the next command looks
        // at it.
        ThirdEvent::inst().Init([](Action deliver) { deliver(); });
        ThirdEvent::inst().SendEvent(event);
    }

    std::string heard;
};

TEST_F(Dialogs, AnAskRunsExactlyOneCallback) {
    for (const auto& [button, answer] :
         {std::pair{"ASK/btnConfirm", "yes"}, {"ASK/btnCancel", "no"}, {"ASK/btnClose", "no"}}) {
        heard.clear();
        Game::ShowAskWindow("Sure?", Note("yes"), Note("no"));
        // If this were queued or replaced the first, other would turn up in the string or a window
        // would stay open.
        Game::ShowAskWindow("Refused while the first is open", Note("other"), Note("other"));
        player.Tap(button);
        EXPECT_EQ(heard, answer) << button;
        Play("expect windows LOBBY");
    }
}

TEST_F(Dialogs, AYesReportsTheCheckBoxAndANoReportsNothing) {
    // The box starts empty, so one tap ticks it. The second dialog is ticked too, but its no adds
    // nothing; the third has no box and reports false.
    const Detached note{[this](bool ticked) { heard += ticked ? "ticked " : "empty "; }};
    Game::ShowAskWindow("Sure?", true, note);
    Play("tap ASK/btnCheck; tap ASK/btnConfirm");
    Game::ShowAskWindow("Sure?", true, note);
    Play("tap ASK/btnCheck; tap ASK/btnCancel");
    Game::ShowAskWindow("Sure?", false, note);
    Play("expect not shown ASK/btnCheck; tap ASK/btnConfirm");
    EXPECT_EQ(heard, "ticked empty ");
}

TEST_F(Dialogs, AConfirmRunsItsCallbackHoweverItIsDismissed) {
    Game::ShowConfirmWindow("Done", Note("button "));
    Play("tap CONFIRM/btnConfirm");
    // The cross counts as a confirmation here, whereas in an ask window it means no.
    Game::ShowConfirmWindow("Done", Note("cross"));
    Play("tap CONFIRM/btnClose");
    Game::ShowConfirmWindow("No callback");
    Play("tap CONFIRM/btnConfirm; expect windows LOBBY");
    EXPECT_EQ(heard, "button cross");
}

TEST_F(Dialogs, ACallbackMayCloseEveryWindowAndOpenTheSameDialogAgain) {
    // The callback runs while its own dialog is being dismissed. After half a second the second
    // dialog must still stand with its own text, not be swept away by the closing of the first.
    Game::ShowConfirmWindow("First", [] {
        WindowManager::CloseAllWindow();
        Game::ShowConfirmWindow("Second");
    });
    Play("tap CONFIRM/btnConfirm; wait 0.5; expect windows CONFIRM; expect text CONFIRM/txtContent Second");
    // This closes the lobby as well, so no window is left on top.
    Game::ShowAskWindow("Sure?", &WindowManager::CloseAllWindow);
    Play("tap ASK/btnConfirm; wait 0.5; expect top none");
}

TEST_F(Dialogs, TheCoinBarHoldsThenCountsARiseAndShowsAFallAtOnce) {
    Play("gold 100; open SETTING; expect text SETTING/lblCoin 100");
    CharModel::inst().AddGold(60);
    // The bar still shows 100 after 0.95 seconds, is between the two values at 1.25 and arrives at
    // 160 by 1.55.
    Play("wait 0.95; expect text SETTING/lblCoin 100");
    Play("wait 0.3; expect not text SETTING/lblCoin 100; expect not text SETTING/lblCoin 160");
    Play("wait 0.3; expect text SETTING/lblCoin 160");

    CharModel::inst().AddGold(20);
    // 160 + 20 - 50 = 130 is shown at once. The wait of 2 seconds proves that the count begun by
    // the 20 does not overwrite it later.
    CharModel::inst().UseGold(50);
    Play("expect text SETTING/lblCoin 130; wait 2; expect text SETTING/lblCoin 130");
}

TEST_F(Dialogs, TheContactButtonDraftsAMailToTheSupportAddress) {
    Deployment::Override("supportAddress", "help@example.org");
    Device::onOpenUrl().Add(Detached{[this](const std::string& url) { heard += url; }});
    Play("open CONTACT_US; tap CONTACT_US/btnContactUs; expect windows LOBBY");
    // The pattern must fit the whole link, and its dot before subject stands for the question
    // mark. The odd spelling near the end is the one the mail has.
    EXPECT_THAT(heard, testing::MatchesRegex(
                           "mailto:help@example.org.subject=Mirvel%20V1.0.0%20.*&body=---Please.*Lauguage.*"));
}

TEST_F(Dialogs, TheHiddenSettingsRowsStillWork) {
    // These rows are hidden, so a tap can't reach their buttons and the click is fired directly.
    const auto click = [this](const char* path) { player.Get<Button>(path).FireClick(); };
    Play("open SETTING; expect page SETTING/barNotification ctrlState on");
    click("SETTING/btnNotification");
    Play("expect page SETTING/barNotification ctrlState off; expect pref OpenLocalNotification 0");
    click("SETTING/btnInvite");
    Play("expect log [invite] 1; expect page SETTING/barRate ctrlState unrated");
    Play("open SCORE; tap SCORE/btnAgree; expect page SETTING/barRate ctrlState rated");
}

TEST_F(Dialogs, SigningInPaysOnceAndAFailureLeavesTheWindowOpen) {
    Play("gold 0; open SETTING; open SIGN_IN");
    Report(THIRD_EVENT_TYPE::TET_GOOGLE_LOGIN_FAILURE);
    Play("tap CONFIRM/btnConfirm; expect top SIGN_IN");
    // The success is reported twice, but the gold goes from 0 to 100 and not to 200.
    Report(THIRD_EVENT_TYPE::TET_FIREBASE_LOGIN_UPDATE);
    Report(THIRD_EVENT_TYPE::TET_FIREBASE_LOGIN_UPDATE);
    Play("expect not open SIGN_IN; expect open COIN_MOVE; expect gold 100");
}

} // namespace
} // namespace mirvel
