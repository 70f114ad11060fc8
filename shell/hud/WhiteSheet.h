#pragma once
// The white sheet behind panels (ScreenNodes::whiteOverlay): a panel lifts it to its own place
// and fades it in, and on closing fades it out and sends it back to where it rests.

namespace qe {
class Sprite;
}  // namespace qe

namespace whitesheet {

inline constexpr int kRestZ = 8;  // its place while no panel holds it

// Stops what the sheet was doing, lifts it to `z` and fades it in from clear (0.5 s).
void fadeIn(qe::Sprite& sheet, int z);
// Stops what the sheet was doing and fades it out (0.3 s); then hides it at kRestZ.
void fadeOut(qe::Sprite& sheet);

}  // namespace whitesheet
