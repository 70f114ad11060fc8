#include "app/desktop/DesktopMain.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/Version.h"
#include "app/desktop/AssetFolders.h"
#include "app/desktop/CommandLine.h"
#include "app/desktop/HostFlags.h"
#include "app/desktop/StartUp.h"
#include "app/desktop/script/Script.h"
#include "app/desktop/script/ScriptDriver.h"
#include "board/Random.h"
#include "engine/store/SettingsStore.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/store/FolderLock.h"
#include "host/DesktopHost.h"
#include "host/PrintableText.h"
#include "shell/host/HostBridge.h"
#include "tools/settingsjson/SettingsJson.h"

namespace qarnel::desktop {
namespace {

qe::SdlBackendOptions backendOptions(const DesktopOptions& o, std::ostream& err) {
  qe::SdlBackendOptions b;
  b.frame = qe::Size(static_cast<float>(o.frameWidth), static_cast<float>(o.frameHeight));
  b.title = "Qarnel";
  const bool offscreen = o.screenshot || o.script;
  b.audio = !o.mute && !offscreen;
  b.resourceFolders = o.assetDir.empty() ? defaultAssetFolders()
                                         : std::vector<std::filesystem::path>{o.assetDir};
  b.writableFolder = o.dataDir;
  b.earlyImages = earlyImages(o);
  // Reports name files from the command line (--assets, --screenshot): printed escaped.
  b.log = [&err](const std::string& message) {
    err << "qarnel: " << host::printableText(message) << std::endl;
  };
  if (offscreen) {
    // No window on screen, the whole frame at full size, time in exact 1/60 s steps.
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's EGL (behind the offscreen driver) still holds memory when it is unloaded at exit,
    // which the leak checker reports without a name; the dummy driver's software renderer
    // draws the same picture and leaves the check to our own code.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
#else
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
#endif
    b.windowScale = 1;
    b.virtualClock = true;
  }
  if (o.screenshot) {
    b.autoCapture = qe::SdlBackendOptions::AutoCapture{std::filesystem::absolute(*o.screenshot),
                                                       o.screenshotAt};
  }
  return b;
}

// The script's text: the file named, or standard input for "-".
std::optional<std::string> readScript(const std::string& name, std::istream& in) {
  std::ostringstream text;
  if (name == "-") {
    text << in.rdbuf();
    return text.str();
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) return std::nullopt;
  text << file.rdbuf();
  return text.str();
}

script::ScriptHooks scriptHooks(host::DesktopHost& desktopHost, std::ostream& out) {
  script::ScriptHooks hooks;
  hooks.host = [&desktopHost](script::HostAction action) {
    switch (action) {
      case script::HostAction::Video: return desktopHost.finishVideo();
      case script::HostAction::Close: return desktopHost.pressAdClose();
      case script::HostAction::Skip: return desktopHost.pressAdSkip();
    }
    return false;
  };
  hooks.printSettings = [&out] {
    const qe::SettingsStore* store = qe::Director::getInstance()->getSettingsStore();
    out << settingsjson::settingsJson(store ? store->entries() : qe::SettingEntries{}) << std::endl;
  };
  return hooks;
}

}  // namespace

int runQarnel(std::span<const std::string> args, std::ostream& out, std::ostream& err,
              Teardown teardown) {
  host::DesktopHostOptions hostOptions;
  std::vector<ExtraOption> extras = startUpOptions();
  for (ExtraOption& flag : hostFlagOptions(hostOptions)) extras.push_back(std::move(flag));
  const ParsedCommandLine parsed = parseCommandLine(args, extras);
  switch (parsed.command) {
    case Command::Help:
      out << usageText(extras);
      return 0;
    case Command::Version:
      out << "qarnel " << versionString() << "\n";
      return 0;
    case Command::Error:
      err << "qarnel: " << parsed.error << "\n" << "Try 'qarnel --help'.\n";
      return kUsageExitCode;
    case Command::Run:
      break;
  }
  const DesktopOptions& options = parsed.options;
  // A mistyped asset folder would show every picture as a placeholder: refuse it instead.
  std::error_code ec;
  if (!options.assetDir.empty() && !std::filesystem::is_directory(options.assetDir, ec)) {
    err << "qarnel: --assets wants a folder that exists, not '"
        << host::printableText(options.assetDir.string()) << "'\nTry 'qarnel --help'.\n";
    return kUsageExitCode;
  }
  std::vector<script::Command> commands;
  if (options.script) {
    const std::optional<std::string> text = readScript(*options.script, std::cin);
    if (!text) {
      err << "qarnel: cannot read the script '" << host::printableText(*options.script) << "'\n";
      return kUsageExitCode;
    }
    script::ParsedScript playable = script::parseScript(*text);
    if (!playable.error.empty()) {
      err << "qarnel: " << host::printableText(*options.script) << ": "
          << host::printableText(playable.error) << "\n";
      return kUsageExitCode;
    }
    commands = std::move(playable.commands);
  }
  if (options.seed) seedRandom(*options.seed);

  // A second game on the same data folder would interleave its saves with the first one's.
  const std::filesystem::path settings = settingsFile(options);
  std::optional<qe::FolderLock> lock;
  if (!settings.empty()) {
    lock.emplace(settings.parent_path());
    if (lock->state() == qe::FolderLock::State::Taken) {
      err << "qarnel: " << lock->problem() << "; close it first, or give this one another "
          << "--data-dir\n";
      return 1;
    }
    if (lock->state() == qe::FolderLock::State::Unusable) {
      err << "qarnel: " << lock->problem() << "; nothing stops a second game on this folder\n";
    }
  }
  std::unique_ptr<qe::SdlBackend> backend = qe::SdlBackend::create(backendOptions(options, err));
  if (!backend) return 1;
  if (!options.screenshot && !options.script) {
    const qe::Size window = backend->windowPixelSize();
    err << "qarnel: " << options.frameWidth << "x" << options.frameHeight << " frame in a "
        << window.width << "x" << window.height << " window (" << backend->rendererName()
        << (backend->audioAvailable() ? "" : ", no sound") << ")" << std::endl;
  }

  // The stand-in for the phone's host activity: language, ads, analytics, shares.
  applyCommandOptions(options, hostOptions);
  host::DesktopHost desktopHost(hostOptions, out);
  std::optional<script::ScriptDriver> driver;
  if (options.script) driver.emplace(*backend, std::move(commands), scriptHooks(desktopHost, out));
  qe::Director::reset(driver ? static_cast<qe::Backend&>(*driver) : *backend);
  hostbridge::setHost(&desktopHost);
  std::unique_ptr<qe::Application> app = makeApplication(options);
  int code = qe::Director::getInstance()->run(*app);
  qe::Director::destroy();
  app.reset();
  hostbridge::setHost(nullptr);

  if (backend->rendererFailed()) code = 1;
  if (driver && !driver->failure().empty()) {
    err << "qarnel: " << host::printableText(*options.script) << ": "
        << host::printableText(driver->failure()) << "\n";
    code = 1;
  }
  if (options.screenshot && code == 0) {
    const auto result = backend->autoCaptureResult();
    if (!result) {
      err << "qarnel: the game ended before the screenshot was due\n";
      code = 1;
    } else if (*result != qe::CaptureResult::Ok) {
      err << "qarnel: could not save the screenshot '"
          << host::printableText(options.screenshot->string()) << "'\n";
      code = 1;
    }
  }
  // Destroying the GL context and shutting SDL down (llvmpipe's threads, the libraries it
  // loaded) takes tens of milliseconds the process's exit does anyway.
  if (teardown == Teardown::Leave) static_cast<void>(backend.release());
  return code;
}

}  // namespace qarnel::desktop
