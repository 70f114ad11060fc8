#pragma once
// What the tips and the guides share: holding the scene's swipes and letting them go, and the
// tips panel itself.

class MainScene;
class TipsBook;

namespace guides {

// The scene's own touch listener (the swipes) stops or starts hearing; the panels' buttons and
// the start-up handlers on the scene's children keep theirs.
void holdSwipes(MainScene& scene);
// Lets the swipes go again, unless a start-up action (Extra Card, Selector Card, Operator
// Exchange, Card Move) still waits for the player or a guide's frames are still shown: those
// let them go themselves when they end.
void releaseSwipes(MainScene& scene);
// A start-up action's handler is still waiting for the player.
bool startupWaiting(const MainScene& scene);

// The tips panel, built on first use above the board.
TipsBook& book(MainScene& scene);

}  // namespace guides
