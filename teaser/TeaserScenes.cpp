/*
 * Ties both scene names to their builders, which has to happen before either is loaded by name.
 */
#include "teaser/TeaserScenes.h"

#include "engine/scene/Scenes.h"
#include "teaser/menu/MenuScene.h"
#include "teaser/play/GamePlayScene.h"
#include "teaser/riddles/Riddles.h"

namespace mirvel::teaser {

void TeaserScenes::Register() {
    Scenes::Register(MENU, &MenuScene::Build);
    // The lambda fetches the templates when the scene is built, not at registration.
    Scenes::Register(GAME_PLAY, [] { GamePlayScene::Build(Riddles::Templates()); });
}

} // namespace mirvel::teaser
