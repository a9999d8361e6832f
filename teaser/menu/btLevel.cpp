/*
 * Shows one level as locked, open or newest, and starts it when pressed. A press on a locked level
 * only clicks.
 */
#include "teaser/menu/btLevel.h"

#include "engine/scene/Scenes.h"
#include "platform/ads/ADManager.h"
#include "teaser/KeySave.h"
#include "teaser/SoundManager.h"
#include "teaser/TeaserScenes.h"

namespace mirvel::teaser {

void btLevel::SetInforbtLevel(int level, int maxLevelWin) {
    numberLevel = level;
    // The number of wins is also the index of the next level: with 3 wins, levels 0 to 3 are open
    // and 3, labelled "4", is the newest. A negative number counts as 0, which keeps the first
    // level open.
    isUnlock = level <= std::max(maxLevelWin, 0);
    const bool isNewest = level == std::max(maxLevelWin, 0);
    txtnumLevel->text = std::to_string(level + 1);
    txtnumLevel->color = isNewest ? "ink" : isUnlock ? "white" : "softInk";
    imLock->SetActive(!isUnlock);
    imUnlock->SetActive(isUnlock);
    imNewest->SetActive(isNewest);
}

void btLevel::ClickLevel() {
    if (isUnlock) {
        Prefs::SetInt(KeySave::levelPlay, numberLevel);
        Scenes::Load(TeaserScenes::GAME_PLAY, LoadMode::Additive);
        Scenes::Unload(TeaserScenes::MENU);
        ADManager::ShowCustom(ADTag::InterViewAD, true);
    }
    SoundManager::PlayClick();
}

} // namespace mirvel::teaser
