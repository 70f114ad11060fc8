// What a script for `qarnel --script` says, line by line, and the lines it refuses.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/desktop/script/Script.h"

namespace qarnel::script {
namespace {

// Hands script text to parseScript and checks what comes back: commands in the order written, each
// with its line number and a variant holding its action, or an error and no commands at all. Key
// names are also checked directly through keyNamed, which gives a key code and whether Ctrl is
// held. A script with nothing to do is valid and gives an empty list without an error, so the
// error text alone tells a refusal from an empty script.
TEST(Script, ReadsEveryCommandWithItsLine) {
  // The text also mixes in what must be tolerated: a comment, a Windows line ending, a blank line,
  // leading spaces and a last line with no line break.
  const ParsedScript s = parseScript(
      "# a session\n"
      "wait 1.5\r\n"
      "\n"
      "tap 540 960\n"
      "   drag 100 200 300 400\n"
      "drag 1 2 3 4 0.5\n"
      "swipe left\n"
      "key w\n"
      "key ctrl+z\n"
      "shot out/a.png\n"
      "background\n"
      "foreground\n"
      "host video\n"
      "host close\n"
      "host skip\n"
      "settings");
  ASSERT_EQ(s.error, "");
  // Sixteen lines, less the comment and the blank one.
  ASSERT_EQ(s.commands.size(), 14u);
  EXPECT_EQ(s.commands[0].line, 2);
  // std::get throws when the variant holds another type, so each of these also checks the kind of
  // action.
  EXPECT_DOUBLE_EQ(std::get<Wait>(s.commands[0].action).seconds, 1.5);
  EXPECT_EQ(s.commands[1].line, 4);
  EXPECT_FLOAT_EQ(std::get<Tap>(s.commands[1].action).at.y, 960);
  const Drag& d = std::get<Drag>(s.commands[2].action);
  EXPECT_FLOAT_EQ(d.to.x, 300);
  // The default time of a drag written without a fifth number.
  EXPECT_DOUBLE_EQ(d.seconds, 0.2);
  EXPECT_DOUBLE_EQ(std::get<Drag>(s.commands[3].action).seconds, 0.5);
  EXPECT_EQ(std::get<Swipe>(s.commands[4].action).direction, Direction::Left);
  // The outer parentheses are needed: the macro would otherwise split its arguments at the comma
  // inside the braces.
  EXPECT_EQ(std::get<Key>(s.commands[5].action).key, (qe::KeyInput{qe::KeyCode::W, false}));
  EXPECT_EQ(std::get<Key>(s.commands[6].action).key, (qe::KeyInput{qe::KeyCode::Z, true}));
  EXPECT_EQ(std::get<Shot>(s.commands[7].action).file, "out/a.png");
  EXPECT_TRUE(std::holds_alternative<Background>(s.commands[8].action));
  EXPECT_TRUE(std::holds_alternative<Foreground>(s.commands[9].action));
  EXPECT_EQ(std::get<Host>(s.commands[10].action).action, HostAction::Video);
  EXPECT_EQ(std::get<Host>(s.commands[11].action).action, HostAction::Close);
  EXPECT_EQ(std::get<Host>(s.commands[12].action).action, HostAction::Skip);
  EXPECT_TRUE(std::holds_alternative<PrintSettings>(s.commands[13].action));
  EXPECT_EQ(s.commands[13].line, 16);
}

TEST(Script, EveryKeyTheGameKnowsHasAName) {
  struct Case {
    const char* name;
    qe::KeyCode code;
    bool ctrl;
  };
  const Case cases[] = {
      {"up", qe::KeyCode::Up, false},           {"d", qe::KeyCode::D, false},
      {"escape", qe::KeyCode::Escape, false},   {"backspace", qe::KeyCode::Backspace, false},
      {"r", qe::KeyCode::R, false},             {"h", qe::KeyCode::H, false},
      {"enter", qe::KeyCode::Enter, false},     {"space", qe::KeyCode::Space, false},
      {"f11", qe::KeyCode::F11, false},         {"ctrl+q", qe::KeyCode::Q, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto key = keyNamed(c.name);
    // Must be an ASSERT, since reading an empty optional below is undefined.
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->code, c.code);
    EXPECT_EQ(key->ctrl, c.ctrl);
  }
}

TEST(Script, ABadLineIsRefusedByItsNumberAndNothingRuns) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"wait 1\njump 3", "line 2: unknown command \"jump\""},
      {"wait", "line 1: \"wait\" wants a number of seconds"},
      {"wait -1", "line 1: \"-1\" is not a number of seconds"},
      {"wait 1s", "line 1: \"1s\" is not a number of seconds"},
      {"wait nan", "line 1: \"nan\" is not a number of seconds"},
      {"\n\ntap 1", "line 3: \"tap\" wants X Y"},
      {"tap 1 y", "line 1: \"y\" is not a number"},
      {"drag 1 2 3", "line 1: \"drag\" wants X1 Y1 X2 Y2 [SECONDS]"},
      {"drag 1 2 3 4 -1", "line 1: a drag cannot take negative time"},
      {"swipe w", "line 1: no swipe \"w\""},
      {"swipe", "line 1: \"swipe\" wants up, down, left or right"},
      {"key f1", "line 1: no key \"f1\""},
      {"key ctrl+", "line 1: no key \"ctrl+\""},
      {"shot", "line 1: \"shot\" wants a file name"},
      {"settings now", "line 1: \"settings\" wants nothing after it"},
      {"host watch", "line 1: \"host\" wants video, close or skip, not \"watch\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedScript s = parseScript(c.text);
    EXPECT_EQ(s.error, c.error);
    // In the first case "wait 1" was good, but it is dropped along with the bad line after it.
    EXPECT_TRUE(s.commands.empty());
  }
}

TEST(Script, AnEmptyScriptHasNoCommands) {
  for (const char* text : {"", "\n", "# only a comment\n\n"}) {
    const ParsedScript s = parseScript(text);
    EXPECT_EQ(s.error, "");
    EXPECT_TRUE(s.commands.empty());
  }
}

}  // namespace
}  // namespace qarnel::script
