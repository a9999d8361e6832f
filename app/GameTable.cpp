#include "app/GameTable.h"

#include "lobby/flow/GameManager.h"

namespace mirvel {

void GameTable::Register() {
    [[maybe_unused]] GameManager& games = GameManager::inst();
}

} // namespace mirvel
