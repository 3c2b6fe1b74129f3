/*
 * Remembers the controller that last called becomeCurrent and hands out its game while that
 * controller is alive.
 */
#include "ui/game/Game.h"

namespace vialmix {

namespace {

// Not cleared when the controller dies; the id below is what tells whether it may still be used.
Game* currentGame = nullptr;
ObjectId currentController;

} // namespace

Game* Game::current() {
    return currentController.isAlive() ? currentGame : nullptr;
}

bool Game::currentIs(GameKind kind) {
    return current() && current()->kind() == kind;
}

void Game::becomeCurrent(const Behaviour& controller) {
    currentGame = this;
    currentController = controller.objectId();
}

} // namespace vialmix
