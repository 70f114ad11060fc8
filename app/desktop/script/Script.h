#pragma once
// A script of player actions for `qarnel --script FILE`: one command a line, run offscreen on
// the virtual clock so a whole session replays the same way every time.
//
//   wait S                     let S game seconds pass
//   tap X Y                    a finger down and up at design point (X, Y)
//   drag X1 Y1 X2 Y2 [S]       a finger from one point to the other over S seconds (0.2)
//   swipe up|down|left|right   a finger's swipe of 100 units from the centre of the screen
//   key NAME                   a key press: up, down, left, right, w, a, s, d, escape,
//                              backspace, z, r, h, q, enter, space, f11; "ctrl+" before a
//                              name holds Control (ctrl+z, ctrl+q)
//   shot FILE                  a PNG of the screen as it stands now
//   background, foreground     the game leaves the screen / comes back
//   host video|close|skip      the ad on screen: the video played to its end, the close
//                              button, the video's skip button
//   settings                   one JSON line on standard output: every saved key, decoded
//   # comment, blank lines

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Backend.h"
#include "engine/Types.h"

namespace qarnel::script {

enum class Direction { Up, Down, Left, Right };
enum class HostAction { Video, Close, Skip };

struct Wait { double seconds = 0; };
struct Tap { qe::Vec2 at; };
struct Drag { qe::Vec2 from; qe::Vec2 to; double seconds = 0.2; };
struct Swipe { Direction direction = Direction::Up; };
struct Key { qe::KeyInput key; };
struct Shot { std::filesystem::path file; };
struct Background {};
struct Foreground {};
struct Host { HostAction action = HostAction::Video; };
struct PrintSettings {};

using Action = std::variant<Wait, Tap, Drag, Swipe, Key, Shot, Background, Foreground, Host,
                            PrintSettings>;

// The key a script names ("escape", "ctrl+z"), or nothing for a name no key has.
std::optional<qe::KeyInput> keyNamed(std::string_view name);
// Every key name a script accepts (without "ctrl+"), for messages and help.
const char* keyNames();

struct Command {
  int line = 0;  // 1-based line of the script
  Action action;
};

struct ParsedScript {
  std::vector<Command> commands;
  std::string error;  // "line N: ...", empty when every line was good
};

ParsedScript parseScript(std::string_view text);

}  // namespace qarnel::script
