/*
 * Turns a list of parsed commands into the input the director polls, frame by frame, and holds
 * back the drawing no shot needs. Each poll first continues a finger already on the screen; with
 * none, it runs commands until one takes the frame, a wait holds them up, one fails or the list
 * ends. Drawing is tied to the same state: beginFrame() looks ahead for a shot, and endFrame()
 * records whether the finished frame was drawn, which the next poll checks before it captures.
 */
#include "app/desktop/script/ScriptDriver.h"

#include <algorithm>

#include "engine/Director.h"

namespace qarnel::script {
namespace {

// Absorbs rounding in summed frame times, so a wait or stroke that ends right on a frame isn't
// held over to the next.
constexpr double kEpsilon = 1e-9;
constexpr int kFinger = 1;

// Merges one lambda per alternative into a single visitor; an Action type without its own lambda
// fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

qe::sdl::SwipeKey swipeKey(Direction d) {
  switch (d) {
    case Direction::Up: return qe::sdl::SwipeKey::Up;
    case Direction::Down: return qe::sdl::SwipeKey::Down;
    case Direction::Left: return qe::sdl::SwipeKey::Left;
    case Direction::Right: return qe::sdl::SwipeKey::Right;
  }
  return qe::sdl::SwipeKey::Up;
}

// Gives the failure text for a refused host action, not its name.
const char* hostActionName(HostAction a) {
  switch (a) {
    case HostAction::Video: return "no rewarded video is on screen to finish";
    case HostAction::Close: return "no ad with a close button is on screen";
    case HostAction::Skip: return "no rewarded video is on screen to skip";
  }
  return "";
}

}  // namespace

ScriptDriver::ScriptDriver(qe::Backend& real, std::vector<Command> commands, ScriptHooks hooks)
    : ForwardingBackend(real), commands_(std::move(commands)), hooks_(std::move(hooks)) {}

void ScriptDriver::waitForNextFrame(double interval) {
  interval_ = interval;
  real_.waitForNextFrame(interval);
}

qe::InputBatch ScriptDriver::pollInput() {
  qe::InputBatch batch;
  // Nothing but the script plays: the offscreen window's own events are dropped.
  for (const qe::AppEvent e : real_.pollInput().appEvents) {
    if (e == qe::AppEvent::Quit) batch.appEvents.push_back(e);
  }
  // Once set, quit_ stays set, so later polls give Quit again and run no more commands.
  if (quit_) {
    batch.appEvents.push_back(qe::AppEvent::Quit);
    return batch;
  }
  // A moving finger has the frame to itself, its lifting included, so the next command starts a
  // poll later at the earliest.
  if (auto touch = strokeTouch()) {
    batch.touches.push_back(*touch);
  } else if (runDue(batch)) {
    quit_ = true;
    batch.appEvents.push_back(qe::AppEvent::Quit);
  }
  return batch;
}

std::optional<qe::TouchInput> ScriptDriver::strokeTouch() {
  qe::Director* director = qe::Director::getInstance();
  if (keys_.busy()) {
    const float scale = director->getDesignScale();
    const qe::Size design = director->getDesignResolutionSize();
    const qe::Vec2 centre = director->designToFrame({design.width / 2, design.height / 2});
    return keys_.next(centre, scale, scale);
  }
  if (!stroke_) return {};
  Stroke& s = *stroke_;
  qe::TouchInput touch;
  touch.id = kFinger;
  if (!s.began) {
    s.began = true;
    s.start = now();
    touch.phase = qe::TouchPhase::Began;
    touch.framePoint = director->designToFrame(s.from);
    return touch;
  }
  // A tap has zero seconds, so it goes down on one poll and lifts on the next. A drag of 0.2 s
  // polled 0.05 s after its start gives 0.25, a quarter of the way.
  const double t = s.seconds <= 0 ? 1.0 : std::min(1.0, (now() - s.start) / s.seconds);
  const auto k = static_cast<float>(t);
  touch.framePoint = director->designToFrame(s.from + (s.to - s.from) * k);
  if (t >= 1.0 - kEpsilon) {
    touch.phase = qe::TouchPhase::Ended;
    stroke_.reset();
  } else {
    touch.phase = qe::TouchPhase::Moved;
  }
  return touch;
}

// Several commands can run in one poll, as long as runOne() returns true for each. The result is
// true at the end of the list and also after a failure, so both lead to Quit.
bool ScriptDriver::runDue(qe::InputBatch& batch) {
  while (next_ < commands_.size()) {
    if (now() + kEpsilon < resumeAt_) return false;
    const Command& command = commands_[next_];
    // next_ hasn't moved yet, so the same shot is tried again on the next poll, after a drawn
    // frame.
    if (std::holds_alternative<Shot>(command.action) && !lastDrawn_) {
      drawNext_ = true;  // the frame it shows is drawn first
      return false;
    }
    ++next_;
    // A touch or an app event takes this frame; the next command waits for the next one.
    if (!runOne(command, batch)) return !failure_.empty();
  }
  return true;
}

// True lets the next command run in the same poll; false means this one took the frame or failed,
// which runDue() tells apart by failure_.
bool ScriptDriver::runOne(const Command& command, qe::InputBatch& batch) {
  return std::visit(
      Overloaded{
          [&](const Wait& w) {
            resumeAt_ = now() + w.seconds;
            return true;
          },
          [&](const Tap& t) {
            stroke_ = Stroke{t.at, t.at, 0, 0, false};
            batch.touches.push_back(*strokeTouch());
            return false;
          },
          [&](const Drag& d) {
            stroke_ = Stroke{d.from, d.to, 0, d.seconds, false};
            batch.touches.push_back(*strokeTouch());
            return false;
          },
          [&](const Swipe& s) {
            keys_.press(swipeKey(s.direction));
            if (auto touch = strokeTouch()) batch.touches.push_back(*touch);
            return false;
          },
          [&](const Key& k) {
            batch.keys.push_back(k.key);
            return false;
          },
          [&](const Shot& s) {
            if (real_.capture(s.file) != qe::CaptureResult::Ok) {
              fail(command, "could not save the screenshot " + s.file.string());
              return false;
            }
            return true;
          },
          [&](const Background&) {
            batch.appEvents.push_back(qe::AppEvent::EnterBackground);
            return false;
          },
          [&](const Foreground&) {
            batch.appEvents.push_back(qe::AppEvent::EnterForeground);
            return false;
          },
          [&](const Host& h) {
            // A missing host hook counts as a refusal and ends the script, while a missing
            // printSettings hook is passed over.
            if (!hooks_.host || !hooks_.host(h.action)) {
              fail(command, hostActionName(h.action));
              return false;
            }
            return true;
          },
          [&](const PrintSettings&) {
            if (hooks_.printSettings) hooks_.printSettings();
            return true;
          },
      },
      command.action);
}

void ScriptDriver::fail(const Command& command, const std::string& what) {
  failure_ = "line " + std::to_string(command.line) + ": " + what;
}

// Predicts whether the next poll will reach a shot, so its frame is drawn in time. With resumeAt_
// at 1.0 and an interval of 0.02, the frame at 0.98 is drawn. When the guess misses, drawNext_
// makes up for it one frame later.
bool ScriptDriver::shotIsNext() const {
  return next_ < commands_.size() && std::holds_alternative<Shot>(commands_[next_].action) &&
         !stroke_ && !keys_.busy() && now() + interval_ + kEpsilon >= resumeAt_;
}

// Frames nobody will see are not drawn: only the one before a shot is.
void ScriptDriver::beginFrame(float scaleX, float scaleY, qe::Vec2 offset) {
  // Decided once per frame, so begin, clip and end calls reach the real backend together or not at
  // all.
  drawing_ = drawNext_ || shotIsNext();
  drawNext_ = false;
  if (drawing_) real_.beginFrame(scaleX, scaleY, offset);
}

void ScriptDriver::drawQuad(qe::TextureId texture, const qe::Quad& quad, qe::Color4B tint) {
  if (drawing_) real_.drawQuad(texture, quad, tint);
}

void ScriptDriver::pushClip(const qe::Rect& designRect) {
  if (drawing_) real_.pushClip(designRect);
}

void ScriptDriver::popClip() {
  if (drawing_) real_.popClip();
}

void ScriptDriver::endFrame() {
  if (drawing_) real_.endFrame();
  lastDrawn_ = drawing_;
}

}  // namespace qarnel::script
