#include "shell/GameManager.h"

namespace mk {

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
    // Created on first use and never destroyed, so it outlives every scene.
    if (!instance) instance = new GameManager();
    return *instance;
}

}  // namespace mk
