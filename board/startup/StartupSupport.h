#pragma once
// Pieces shared by the start-up mode files: the swipe listener's pause, card rectangles,
// drag handlers and the timings of the completions.

#include <functional>

#include "engine/EventListener.h"
#include "engine/Types.h"

class CardSprite;
class MainScene;

namespace qe {
class Node;
}

namespace startup {

// Seconds.
inline constexpr float kDropTime = 0.3f;        // a dragged card settles on its cell
inline constexpr float kHintedTime = 0.5f;      // the same, done by the hint
inline constexpr float kExtraReturnTime = 0.35f;
inline constexpr float kReturnTime = 0.5f;      // a missed drop of a copy or icon goes home
inline constexpr float kExchangeTime = 0.5f;
inline constexpr float kWobbleStartDelay = 0.5f;
inline constexpr std::uint8_t kDragOpacity = 180;

// A copy or an operator icon that is dragged, or flies to its place, is drawn above every
// card layer (z 11 to 14) and gets its resting z back once it has landed.
inline constexpr int kLiftedZ = 15;

// The mover copy of a cell (Card Move Mode drags it), and whether a cell lies in the grid.
CardSprite& moverCard(MainScene& scene, int column, int row);
bool inGrid(const MainScene& scene, int column, int row);

// The swipe listener is MainScene's own one; the start-up handlers sit on its children.
void pauseSwipes(MainScene& scene);
void resumeSwipes(MainScene& scene);

// The node's content rectangle in scene space (axis-aligned).
qe::Rect sceneRect(const qe::Node& node);
// The rectangle of a cell's visible card.
qe::Rect cardRect(const CardSprite& card);

// A swallowing drag handler on `node`: it claims a finger that goes down on `grab` (which may
// be the node itself) while `grab` can be seen, then calls the three steps.
struct Drag {
  std::function<void(qe::Touch*)> began;
  std::function<void(qe::Touch*)> moved;
  std::function<void(qe::Touch*)> ended;
};
qe::Ptr<qe::EventListenerTouchOneByOne> addDragListener(qe::Node& node, qe::Node& grab, Drag drag);
// A handler still waiting: set up and not yet removed (leaving the board removes it too).
inline bool pending(const qe::Ptr<qe::EventListenerTouchOneByOne>& listener) {
  return listener && listener->isRegistered();
}
// Removes the handler from the dispatcher (if it is still registered) and forgets it.
void dropListener(qe::Ptr<qe::EventListenerTouchOneByOne>& listener);
void pauseListener(const qe::Ptr<qe::EventListenerTouchOneByOne>& listener, bool paused);

// Runs `then` on `node` after `seconds`.
void after(qe::Node& node, float seconds, std::function<void()> then);

}  // namespace startup
