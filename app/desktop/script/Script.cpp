/*
 * Turns a script's text into a list of commands, one per line, or into one error message that
 * names the line. parseScript cuts the text into lines, words() splits each of them, and parseLine
 * returns either the Action or a string saying why there is none. The small helpers number,
 * direction and keyNamed report an unknown word as an empty optional, which parseLine turns into
 * that string. The commands are only described here, not played.
 */
#include "app/desktop/script/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace qarnel::script {
namespace {

// The words are views into the script's text, so they must not outlive it. Counting '\r' as a
// blank lets files with CRLF line ends parse the same.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Trailing blanks leave i equal to start; skipping that case means no word is empty, which
    // parseScript relies on when it looks at a word's first character.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::optional<double> number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word has to be a number, so "1.5s" is refused; from_chars also reads "inf" and
  // "nan", hence the finite check.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

std::optional<Direction> direction(std::string_view name) {
  if (name == "up" || name == "w") return Direction::Up;
  if (name == "down" || name == "s") return Direction::Down;
  if (name == "left" || name == "a") return Direction::Left;
  if (name == "right" || name == "d") return Direction::Right;
  return {};
}

}  // namespace

std::optional<qe::KeyInput> keyNamed(std::string_view name) {
  using qe::KeyCode;
  qe::KeyInput key;
  constexpr std::string_view kCtrl = "ctrl+";
  // The prefix is taken off once and the rest looked up: "ctrl+z" gives Z with ctrl set, while
  // "ctrl+" alone leaves an empty name that matches no key.
  if (name.substr(0, kCtrl.size()) == kCtrl) {
    key.ctrl = true;
    name.remove_prefix(kCtrl.size());
  }
  struct Named {
    std::string_view name;
    KeyCode code;
  };
  static constexpr Named kKeys[] = {
      {"up", KeyCode::Up},         {"down", KeyCode::Down},   {"left", KeyCode::Left},
      {"right", KeyCode::Right},   {"w", KeyCode::W},         {"a", KeyCode::A},
      {"s", KeyCode::S},           {"d", KeyCode::D},         {"escape", KeyCode::Escape},
      {"backspace", KeyCode::Backspace}, {"z", KeyCode::Z},   {"r", KeyCode::R},
      {"h", KeyCode::H},           {"q", KeyCode::Q},         {"enter", KeyCode::Enter},
      {"space", KeyCode::Space},   {"f11", KeyCode::F11},
  };
  for (const Named& k : kKeys) {
    if (k.name == name) {
      key.code = k.code;
      return key;
    }
  }
  return {};
}

// Shown in the error for a bad "key" line; a key added to kKeys has to be added here by hand.
const char* keyNames() {
  return "up, down, left, right, w, a, s, d, escape, backspace, z, r, h, q, enter, space, f11";
}

namespace {

// One line's command, or the reason it is not one.
std::variant<Action, std::string> parseLine(const std::vector<std::string_view>& w) {
  // Needs at least one word; parseScript skips blank lines before calling.
  const std::string_view name = w.front();
  const std::size_t given = w.size() - 1;
  // An empty result means the count is right, so `if (auto e = ...)` is the failure branch. It has
  // to come before w[1] is read.
  auto wants = [&](std::size_t n, const char* form) -> std::optional<std::string> {
    if (given == n) return {};
    return std::string("\"") + std::string(name) + "\" wants " + form;
  };
  // Reads w[1] to w[count], so the caller checks the number of words first.
  auto points = [&](std::size_t count, std::vector<double>& out) -> std::optional<std::string> {
    for (std::size_t i = 1; i <= count; ++i) {
      const auto v = number(w[i]);
      if (!v) return "\"" + std::string(w[i]) + "\" is not a number";
      out.push_back(*v);
    }
    return {};
  };
  if (name == "wait") {
    if (auto e = wants(1, "a number of seconds")) return *e;
    const auto s = number(w[1]);
    if (!s || *s < 0) return "\"" + std::string(w[1]) + "\" is not a number of seconds";
    return Wait{*s};
  }
  if (name == "tap") {
    if (auto e = wants(2, "X Y")) return *e;
    std::vector<double> v;
    if (auto e = points(2, v)) return *e;
    return Tap{{static_cast<float>(v[0]), static_cast<float>(v[1])}};
  }
  if (name == "drag") {
    if (given != 4 && given != 5) return std::string("\"drag\" wants X1 Y1 X2 Y2 [SECONDS]");
    std::vector<double> v;
    // With five numbers the time lands in v[4]; with four, d.seconds keeps its default.
    if (auto e = points(given, v)) return *e;
    Drag d{{static_cast<float>(v[0]), static_cast<float>(v[1])},
           {static_cast<float>(v[2]), static_cast<float>(v[3])}};
    if (given == 5) {
      if (v[4] < 0) return std::string("a drag cannot take negative time");
      d.seconds = v[4];
    }
    return d;
  }
  if (name == "swipe") {
    if (auto e = wants(1, "up, down, left or right")) return *e;
    const auto d = direction(w[1]);
    // direction() also takes w, a, s and d; this keeps "swipe w" an error.
    const bool swipeWord = w[1] == "up" || w[1] == "down" || w[1] == "left" || w[1] == "right";
    if (!d || !swipeWord) return "no swipe \"" + std::string(w[1]) + "\"";
    return Swipe{*d};
  }
  if (name == "key") {
    if (auto e = wants(1, std::string("a key: ").append(keyNames()).c_str())) return *e;
    const auto key = keyNamed(w[1]);
    if (!key) return "no key \"" + std::string(w[1]) + "\"";
    return Key{*key};
  }
  if (name == "shot") {
    if (auto e = wants(1, "a file name")) return *e;
    return Shot{std::filesystem::path(std::string(w[1]))};
  }
  if (name == "background" || name == "foreground" || name == "settings") {
    if (auto e = wants(0, "nothing after it")) return *e;
    if (name == "settings") return PrintSettings{};
    if (name == "background") return Background{};
    return Foreground{};
  }
  if (name == "host") {
    if (auto e = wants(1, "video, close or skip")) return *e;
    if (w[1] == "video") return Host{HostAction::Video};
    if (w[1] == "close") return Host{HostAction::Close};
    if (w[1] == "skip") return Host{HostAction::Skip};
    return "\"host\" wants video, close or skip, not \"" + std::string(w[1]) + "\"";
  }
  return "unknown command \"" + std::string(name) + "\"";
}

}  // namespace

ParsedScript parseScript(std::string_view text) {
  ParsedScript out;
  int lineNumber = 0;
  for (std::size_t pos = 0; pos <= text.size();) {
    // Without a further newline, find's npos is clamped to the size, and the next pos goes past it
    // and ends the loop: in "tap 1 2\nwait 1" end is 7, then 14, and pos 15 stops. Empty text
    // gives one blank line and so no commands.
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::vector<std::string_view> w = words(text.substr(pos, end - pos));
    pos = end + 1;
    // Counted before blank and '#' lines are skipped, so the number matches the line in the file.
    ++lineNumber;
    if (w.empty() || w.front().front() == '#') continue;
    auto parsed = parseLine(w);
    if (auto* error = std::get_if<std::string>(&parsed)) {
      out.error = "line " + std::to_string(lineNumber) + ": " + *error;
      // One bad line voids the script: a caller gets an error or commands, not both.
      out.commands.clear();
      return out;
    }
    out.commands.push_back({lineNumber, std::get<Action>(parsed)});
  }
  return out;
}

}  // namespace qarnel::script
