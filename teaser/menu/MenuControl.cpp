/*
 * Fills the menu with the player's state and reacts to its buttons. OnStart adds the levels and
 * shows the key count before it hooks the handlers, then applies the language. Wins, keys and
 * language live in Prefs, and the texts are set again from there after a change. Music and sound
 * go through SoundManager.
 */
#include "teaser/menu/MenuControl.h"

#include "engine/core/Log.h"
#include "platform/ads/ADManager.h"
#include "teaser/KeySave.h"
#include "teaser/SoundManager.h"
#include "teaser/menu/btLevel.h"

namespace mirvel::teaser {
namespace {

constexpr int WINS_BEFORE_SCROLLING = 6;

void MoveOnto(SceneObject& marker, const widgets::Button& button) {
    // Copies a position relative to the parent, so the marker lands on the button only if both
    // have the same parent.
    marker.localPosition = button.object().localPosition;
}

} // namespace

void MenuControl::OnStart() {
    AutoAddbtLevel();
    GetKeyHelp();
    panelVideos->SetActive(false);
    HookButtons();
    CHeckLanguage();
}

void MenuControl::HookButtons() {
    // Each button gets its own handler first and the click sound second.
    const auto hook = [this](const Button& button, void (MenuControl::*handler)()) {
        button->onClick.Add({this, handler});
        button->onClick.Add(&SoundManager::PlayClick);
    };
    hook(btShowPanelADS, &MenuControl::ShowPanelADS);
    hook(btWatchVideos, &MenuControl::OnAddKey);
    hook(btClosePanelADS, &MenuControl::ClosePanelADS);
    hook(btShowSetting, &MenuControl::ShowSetting);
    hook(btCloseSetting, &MenuControl::CloseSetting);
    hook(btOnMusic, &MenuControl::OnMusic);
    hook(btOffMusic, &MenuControl::OffMusic);
    hook(btOnSound, &MenuControl::OnSound);
    hook(btOffSound, &MenuControl::OffSound);
    hook(btLanguage1, &MenuControl::SelectLanguage1);
    hook(btLanguage2, &MenuControl::SelectLanguage2);
}

void MenuControl::AutoAddbtLevel() {
    MaxLevelWin = Prefs::GetInt(KeySave::levelWin);
    // Without levels there is nothing to add, and the division below would be by zero.
    if (MaxLevel <= 0)
        return;
    for (int lv = 0; lv < MaxLevel; ++lv)
        AddLevel(lv);
    // With 100 levels and 26 wins this is (26 - 6) / 100 = 0.2, and the bar is set to 0.8. Up to
    // six wins the clamp gives 0 and the bar stays at 1.
    const float scrolled = Clamp01((static_cast<float>(MaxLevelWin) - WINS_BEFORE_SCROLLING) / MaxLevel);
    scrollVertical->SetValue(1 - scrolled);
    Log::Info("LevelWin:{}maxlevel:{}temp:{} VL :{}", MaxLevelWin, MaxLevel, scrolled, 1 - scrolled);
}

void MenuControl::AddLevel(int lv) {
    // The place of a button in the grid follows from its sibling index, so levels have to be added
    // in ascending order.
    SceneObject& button = levelButton->Instantiate(parentLevel);
    button.name = fmt::format("Level{}", lv);
    button.Get<btLevel>()->SetInforbtLevel(lv, MaxLevelWin);
}

void MenuControl::GetKeyHelp() {
    txtKey->text = std::to_string(KeySave::hintKeys());
}

void MenuControl::CHeckLanguage() {
    idLanguage = Prefs::GetInt(KeySave::KeyLanguage);
    // Any stored value other than 0 selects Turkish.
    const bool english = idLanguage == 0;
    MoveOnto(*imChoiceLanguage, english ? *btLanguage1 : *btLanguage2);
    txtADS->text = english ? "Watch videos to get 1 Key" : "1 Anahtar almak için videoları izleyin";
    txtSound->text = english ? "Sound" : "Ses";
    txtMusic->text = english ? "Music" : "Müzik";
    txtLanguage->text = english ? "Language" : "Dil";
}

void MenuControl::OnAddKey() {
    const auto reward = [this] {
        // The count is read when the reward runs, not when the button is pressed, so a change in
        // between is not lost.
        Prefs::SetInt(KeySave::KeyHelp, KeySave::hintKeys() + 1);
        GetKeyHelp();
    };
    ADManager::ShowVideo({this, reward}, ADTag::AddKey_Kalo);
}

void MenuControl::ShowSetting() {
    ADManager::ShowCustom(ADTag::SettingAD, false);
    panelSettings->SetActive(true);
}

void MenuControl::SwitchMusic(bool on) {
    SoundManager::inst()->ChangeIsMusic(on);
    MoveOnto(*imChoiceMusic, on ? *btOnMusic : *btOffMusic);
}

void MenuControl::SwitchSound(bool on) {
    SoundManager::inst()->ChangeIsSound(on);
    MoveOnto(*imChoiceSound, on ? *btOnSound : *btOffSound);
}

void MenuControl::SelectLanguage(int language) {
    // Stored first, because CHeckLanguage reads the choice back from Prefs.
    Prefs::SetInt(KeySave::KeyLanguage, language);
    CHeckLanguage();
}

} // namespace mirvel::teaser
