#pragma once
// The `qarnel` command's options, parsed apart from main() so every case can be tested.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qarnel::desktop {

struct DesktopOptions {
  int frameWidth = 1080;  // the device frame emulated (--frame WxH)
  int frameHeight = 1920;
  std::optional<std::string> language;  // "en", "zh", "ja" or "zh-tw"; unset: the system's
  std::filesystem::path dataDir;        // empty: the default data folder
  std::filesystem::path assetDir;       // empty: the build's asset folders
  bool mute = false;
  // --screenshot FILE --at SECONDS: offscreen, virtual clock, one PNG, then exit.
  std::optional<std::filesystem::path> screenshot;
  double screenshotAt = 0;
  // --script FILE ("-": standard input): play the script's actions offscreen, then exit.
  std::optional<std::string> script;
  // --seed N: every random draw of the game from a fixed sequence.
  std::optional<std::uint32_t> seed;
};

// An option another part of the program adds (the game's --board, --level N, --hint 1|2|3).
// `apply` checks and keeps the value; it returns the whole error message, naming the option as
// the built-in ones do ("--level wants a level from 1 to 160, not '0'"), empty when good.
struct ExtraOption {
  std::string name;       // "--level"
  std::string valueName;  // "N"; empty for an option without a value
  std::string help;       // one line for --help
  std::function<std::string(std::string_view value)> apply;
  std::string needs;      // another added option this one only goes with ("--level"), or empty
};

enum class Command { Run, Help, Version, Error };

struct ParsedCommandLine {
  Command command = Command::Run;
  DesktopOptions options;
  // Set with Command::Error (the process then exits with code 2); safe to print: the echoed
  // arguments' control characters and broken UTF-8 are escaped (host::printableText).
  std::string error;
};

inline constexpr int kUsageExitCode = 2;

// `args` are the arguments after the program name.
ParsedCommandLine parseCommandLine(std::span<const std::string> args,
                                   std::span<const ExtraOption> extras = {});
std::string usageText(std::span<const ExtraOption> extras = {});

}  // namespace qarnel::desktop
