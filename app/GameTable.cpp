#include "app/GameTable.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "games/plumber/PlumberInit.h"
#include "games/plumber/editor/PlmberEidtorInit.h"
#include "lobby/flow/GameManager.h"

namespace mirvel {
namespace {

// An editor's scene holds nothing but its start object.
template <class Start>
void RegisterEditor(const char* scene) {
    Scenes::Register(scene, [] { SceneObject::Create("Editor").Add<Start>(); });
}

} // namespace

void GameTable::Register() {
    GameManager& games = GameManager::inst();

    games.Register({GameName::PLUMBER}, &plumber::PlumberInit::Start);
    RegisterEditor<plumber::PlmberEidtorInit>("PlumberEditor");
}

} // namespace mirvel
