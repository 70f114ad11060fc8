/*
 * Turns the arguments into options or one error message, and writes the help text. Arguments are
 * read once from left to right: the name is split from an inline value, matched against the
 * caller's extra options and the built-in ones, and its value is checked before it is stored.
 * Rules between options wait until all are read, so their order does not matter. The first problem
 * ends the parse, and a built-in option given twice keeps its last value. The help text takes the
 * same extra options, so both should get the same list.
 */
#include "app/desktop/CommandLine.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "host/PrintableText.h"

namespace qarnel::desktop {
namespace {

// The --frame error message spells this limit out, so the two change together.
constexpr int kMaxFrameSide = 8192;

std::optional<int> parseSide(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must fill the whole string: "1080px" stops before its end and is refused, as are an
  // empty string, 0 and 8193.
  if (ec != std::errc() || end != s.data() + s.size() || v <= 0 || v > kMaxFrameSide) {
    return std::nullopt;
  }
  return v;
}

bool parseFrame(std::string_view s, DesktopOptions& o) {
  // Splits at the first x: "1080x1920x2" leaves "1920x2" as the height, which parseSide refuses.
  // Both sides are parsed before either is stored, so a bad frame leaves the options as they were.
  const auto x = s.find('x');
  if (x == std::string_view::npos) return false;
  const auto w = parseSide(s.substr(0, x));
  const auto h = parseSide(s.substr(x + 1));
  if (!w || !h) return false;
  o.frameWidth = *w;
  o.frameHeight = *h;
  return true;
}

std::optional<double> parseSeconds(std::string_view s) {
  // from_chars for double is in libstdc++ 11+; strtod would accept "1e3x" partially.
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan", hence the finite test. The upper limit is a day, 86400
  // seconds.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v < 0 ||
      v > 24 * 3600) {
    return std::nullopt;
  }
  return v;
}

// Where the help column starts and how wide --help's lines may be.
constexpr std::size_t kHelpColumn = 23;
constexpr std::size_t kLineWidth = 80;

// `text` broken at spaces so no line passes `width`, lines after the first indented to `column`.
std::string wrapped(std::string_view text, std::size_t column, std::size_t width) {
  std::string out;
  // The caller has already filled the first line up to `column`, so counting starts there and not
  // at 0.
  std::size_t lineLength = column;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    // The 1 is the space before the word. With width 80, a line at 75 still takes a word of 4
    // letters (80) but not one of 5 (81). A word too long for a whole line is not split and runs
    // past the width.
    if (lineLength > column && lineLength + 1 + word.size() > width) {
      out += "\n" + std::string(column, ' ');
      lineLength = column;
    } else if (lineLength > column) {
      out += ' ';
      ++lineLength;
    }
    out += word;
    lineLength += word.size();
  }
  return out;
}

bool isLanguage(std::string_view s) {
  // The match is exact, so "EN" is refused. The --lang message and the help text list the same
  // four codes.
  return s == "en" || s == "zh" || s == "ja" || s == "zh-tw";
}

}  // namespace

ParsedCommandLine parseCommandLine(std::span<const std::string> args,
                                   std::span<const ExtraOption> extras) {
  ParsedCommandLine out;
  DesktopOptions& o = out.options;
  bool atGiven = false;
  std::vector<const ExtraOption*> extrasGiven;
  // Every message echoes what was typed: control characters, C1 controls and broken UTF-8 in
  // it are written as escapes, so an argument cannot clear or retitle the terminal.
  auto fail = [&](const std::string& message) {
    // Returns a copy of the result, so a caller can write `return fail(...)`. Options read before
    // the error are still in it; the command tells that they are not to be used.
    out.command = Command::Error;
    out.error = host::printableText(message);
    return out;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;  // --name=value
    // Splits at the first '=' only, so "--data-dir=a=b" gives the value "a=b". Names without two
    // dashes are left whole: "-h=1" becomes an unknown option.
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      // Taking the next argument moves `i`, so the loop does not read it again as an option. It
      // may start with a dash, as in "--script -". Call this once for each option.
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    auto takesNoValue = [&] { return !inlineValue; };

    if (name == "--help" || name == "-h") {
      if (!takesNoValue()) return fail("option " + name + " takes no value");
      // Help and version end the parse at once: later arguments are not checked, but an error
      // before them has already been returned.
      out.command = Command::Help;
      return out;
    }
    if (name == "--version") {
      if (!takesNoValue()) return fail("option " + name + " takes no value");
      out.command = Command::Version;
      return out;
    }
    if (name == "--mute") {
      if (!takesNoValue()) return fail("option --mute takes no value");
      o.mute = true;
      continue;
    }
    const ExtraOption* extra = nullptr;
    for (const ExtraOption& e : extras) {
      // With two extra options of one name, the later in the list is used.
      if (e.name == name) extra = &e;
    }
    const bool known = extra || name == "--frame" || name == "--lang" || name == "--data-dir" ||
                       name == "--assets" || name == "--screenshot" || name == "--at" ||
                       name == "--script" || name == "--seed";
    // `args[i]` is still the option as typed, inline value included, because value() has not moved
    // `i` yet.
    if (!known) return fail("unknown option '" + args[i] + "'");
    if (extra) extrasGiven.push_back(extra);
    if (extra && extra->valueName.empty()) {
      if (!takesNoValue()) return fail("option " + name + " takes no value");
      // apply() returns an error text, empty when all went well. It runs during the parse, so what
      // it did stays done even if a later argument fails.
      if (std::string e = extra->apply({}); !e.empty()) return fail(std::move(e));
      continue;
    }
    const std::optional<std::string> v = value();
    if (!v) return fail("option " + name + " needs a value");

    if (extra) {
      if (std::string e = extra->apply(*v); !e.empty()) return fail(std::move(e));
    } else if (name == "--frame") {
      if (!parseFrame(*v, o)) {
        return fail("--frame wants WIDTHxHEIGHT in pixels (1 to 8192), e.g. 1080x1920, not '" +
                    *v + "'");
      }
    } else if (name == "--lang") {
      if (!isLanguage(*v)) return fail("--lang wants en, zh, ja or zh-tw, not '" + *v + "'");
      o.language = *v;
    } else if (name == "--data-dir") {
      if (v->empty()) return fail("--data-dir needs a folder");
      o.dataDir = *v;
    } else if (name == "--assets") {
      if (v->empty()) return fail("--assets needs a folder");
      o.assetDir = *v;
    } else if (name == "--screenshot") {
      if (v->empty()) return fail("--screenshot needs a file name");
      o.screenshot = std::filesystem::path(*v);
    } else if (name == "--at") {
      const auto seconds = parseSeconds(*v);
      if (!seconds) return fail("--at wants a number of seconds (0 or more), not '" + *v + "'");
      o.screenshotAt = *seconds;
      // Remembers that --at was typed, since the stored time alone need not show it. The check
      // after the loop can then accept --at on either side of --screenshot.
      atGiven = true;
    } else if (name == "--script") {
      if (v->empty()) return fail("--script needs a file name, or - for standard input");
      o.script = *v;
    } else if (name == "--seed") {
      std::uint32_t seed = 0;
      const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      // Reading into 32 unsigned bits makes from_chars report 4294967296 as out of range and
      // refuse a minus sign; the end test refuses "12a".
      if (v->empty() || ec != std::errc() || end != v->data() + v->size()) {
        return fail("--seed wants a whole number from 0 to 4294967295, not '" + *v + "'");
      }
      o.seed = seed;
    }
  }
  if (atGiven && !o.screenshot) return fail("--at only goes with --screenshot FILE");
  if (o.script && o.screenshot) {
    return fail("--script and --screenshot each run offscreen: give one (a script takes shots)");
  }
  for (const ExtraOption* given : extrasGiven) {
    if (given->needs.empty()) continue;
    const ExtraOption* needed = nullptr;
    // `needs` is looked up among the extra options typed, not the built-in ones. It may come
    // before or after the option that needs it.
    for (const ExtraOption* other : extrasGiven) {
      if (other->name == given->needs) needed = other;
    }
    if (needed != nullptr) continue;
    std::string wanted = given->needs;
    for (const ExtraOption& e : extras) {
      // Adds the value's name as the help shows it: a needed option "--x" with value name "N" is
      // reported as "--x N".
      if (e.name == given->needs && !e.valueName.empty()) wanted += " " + e.valueName;
    }
    return fail(given->name + " only goes with " + wanted);
  }
  return out;
}

std::string usageText(std::span<const ExtraOption> extras) {
  std::ostringstream s;
  s << "Usage: qarnel [options]\n"
       "Plays Qarnel, the arithmetic sliding-card puzzle, in a window.\n"
       "\n"
       "  --frame WxH          emulate a device frame of W x H pixels (default\n"
       "                       1080x1920; e.g. 1080x2340, 1536x2048); the window shows\n"
       "                       it scaled\n"
       "  --lang LANG          language: en, zh, ja or zh-tw (default: the system's)\n"
       "  --data-dir DIR       folder for settings and screenshots\n"
       "                       (default $XDG_DATA_HOME/qarnel or ~/.local/share/qarnel)\n"
       "  --assets DIR         folder of the game's images, sounds and fonts\n"
       "  --mute               no sound\n"
       "  --screenshot FILE    run offscreen and save the screen as a PNG, then exit\n"
       "  --at SECONDS         game time of the screenshot, in 1/60 s frames (default 0)\n"
       "  --script FILE        play the actions in FILE offscreen on the game's clock,\n"
       "                       then exit (- reads standard input); one a line: wait S,\n"
       "                       tap X Y, drag X1 Y1 X2 Y2 [S], swipe up|down|left|right,\n"
       "                       key NAME, shot FILE, background, foreground,\n"
       "                       host video|close|skip, settings, # comment\n"
       "  --seed N             every random draw of the game from a fixed sequence\n";
  for (const ExtraOption& e : extras) {
    // Help in a column of its own; a long option name puts it on the next line.
    std::string head = e.name + (e.valueName.empty() ? "" : " " + e.valueName);
    // Two spaces, 19 for the name and two more make the 23 of kHelpColumn. A name of 20 gets its
    // own line, and the 21 spaces on the next line plus the two written below reach the same
    // column.
    if (head.size() > 19) {
      head += "\n" + std::string(2 + 19, ' ');
    } else {
      head.resize(19, ' ');
    }
    s << "  " << head << "  " << wrapped(e.help, kHelpColumn, kLineWidth) << "\n";
  }
  s << "  --help               show this help\n"
       "  --version            show the version\n"
       "\n"
       "Mouse: press and drag is a finger. Keys:\n"
       "  arrows, WASD         swipe (pressed while cards move: played after, up to 4)\n"
       "  Escape               back: close the open panel, else Home, else open the menu\n"
       "  Backspace, Ctrl+Z    Undo\n"
       "  R                    Restart\n"
       "  H                    the hint panel\n"
       "  Enter, Space         continue where a tap would (the win panel)\n"
       "  F11                  full screen on or off\n"
       "  Ctrl+Q               quit\n";
  return s.str();
}

}  // namespace qarnel::desktop
