// qarnel-tool settings: a data folder's saved settings as the game reads them, and changed as
// the game writes them.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/store/DefaultSettingsPath.h"
#include "engine/store/FileMedium.h"
#include "engine/store/SettingsFormat.h"
#include "engine/store/SettingsStore.h"
#include "levels/table/TextFields.h"
#include "shell/settings/EncipheredSettings.h"
#include "shell/settings/KeyCatalog.h"
#include "tools/settingsjson/SettingsJson.h"
#include "tools/qarnel-tool/Commands.h"

namespace qtool {
namespace {

using settings::KeyInfo;
using settings::KeyStore;

void printJson(std::ostream& out, const qe::SettingEntries& entries) {
  out << settingsjson::settingsJson(entries) << "\n";
}

// One --set request that parseChange has already checked, so apply can write it without failing.
// For an EncipheredText key, number stays 0 and only text is written; for the other kinds only
// number is.
struct Change {
  std::string key;
  KeyInfo info;
  std::string text;  // the value as given
  int number = 0;    // for every kind but text
};

// "KEY=VALUE" checked against what the game can hold under KEY.
std::optional<Change> parseChange(std::string_view arg, std::ostream& err) {
  // The first '=' splits the argument, so a value may itself contain '=': "a=b=c" gives key "a"
  // and text "b=c". An empty key is refused, but "a=" passes here with an empty text.
  const auto eq = arg.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    usageError(err, "--set needs KEY=VALUE, not \"" + std::string(arg) + "\"");
    return {};
  }
  Change c;
  c.key = std::string(arg.substr(0, eq));
  c.text = std::string(arg.substr(eq + 1));
  const std::optional<KeyInfo> info = settings::describeKey(c.key);
  if (!info) {
    notationError(err, "the game saves no key \"" + c.key + "\"");
    return {};
  }
  c.info = *info;
  // Text keys return before the numeric checks, so whatever was given is accepted, an empty value
  // included.
  if (info->store == KeyStore::EncipheredText) return c;
  // The two words are accepted for bool keys alone; for a numeric key they go on to wholeInt
  // below. A bool given as a number also goes that way and must lie within the key's range.
  if (info->store == KeyStore::PlainBool && (c.text == "true" || c.text == "false")) {
    c.number = c.text == "true" ? 1 : 0;
    return c;
  }
  const std::optional<int> number = levels::wholeInt(c.text);
  // Both bounds are inclusive, and they apply to the number as the user gives it, before any
  // encoding in apply.
  if (!number || *number < info->min || *number > info->max) {
    notationError(err, c.key + " holds " +
                           (info->store == KeyStore::PlainBool
                                ? std::string("true or false")
                                : std::to_string(info->min) + " to " + std::to_string(info->max)) +
                           ", not \"" + c.text + "\"");
    return {};
  }
  c.number = *number;
  return c;
}

void apply(qe::SettingsStore& store, const Change& c) {
  switch (c.info.store) {
    case KeyStore::PlainBool: store.setBool(c.key, c.number != 0); break;
    case KeyStore::PlainInt: store.setInt(c.key, c.number); break;
    case KeyStore::EncipheredInt:
      // A key with a code is stored in its encoded form, which settingsJson decodes again when
      // printing, so the user gives and sees the same plain number.
      settings::setEncipheredInt(&store, c.key,
                                 c.info.code ? c.info.code->encode(c.number) : c.number);
      break;
    case KeyStore::EncipheredText: settings::setEncipheredText(&store, c.key, c.text); break;
  }
}

}  // namespace

// Every argument is parsed before the folder or the file is looked at, so one bad --set among
// several leaves all settings unchanged.
int runSettings(Args args, std::ostream& out, std::ostream& err) {
  std::optional<std::filesystem::path> folder;
  std::vector<Change> changes;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--set") {
      if (i + 1 == args.size()) return usageError(err, "--set needs KEY=VALUE");
      // The ++i consumes the value as well as the option. parseChange has already printed its
      // message, so a failure here only needs the exit code.
      const std::optional<Change> c = parseChange(args[++i], err);
      if (!c) return kExitUsage;
      changes.push_back(*c);
    } else if (!folder && !args[i].starts_with("--")) {
      folder = std::filesystem::path(args[i]);
    } else {
      return usageError(err, "settings: unexpected \"" + std::string(args[i]) + "\"");
    }
  }
  if (!folder) return usageError(err, "settings needs the game's data folder");
  if (!std::filesystem::is_directory(*folder)) {
    return notationError(err, "no data folder " + folder->string());
  }

  const std::filesystem::path file = *folder / qe::kSettingsFileName;
  qe::FileMedium medium(file);
  const qe::ReadResult read = medium.readAll();
  // Only Failed stops the command here. Any other status goes on with the bytes that were
  // returned, and damage counts below only when the status is Ok.
  if (read.status == qe::ReadStatus::Failed) {
    err << "qarnel-tool: " << file.string() << " could not be read\n";
    return kExitFailed;
  }
  const qe::DecodedSettings decoded = qe::decodeSettings(read.bytes);
  // This comes before the store is created, so a --set on a damaged file ends here, with the same
  // exit code as a plain listing of it.
  if (read.status == qe::ReadStatus::Ok && decoded.damaged) {
    // Shown as far as it can be read; changing it is the game's business, which keeps a copy.
    printJson(out, decoded.entries);
    err << "qarnel-tool: " << file.string() << " is damaged: " << decoded.entries.size()
        << " entries could be read; the file was left as it is\n";
    return kExitFailed;
  }
  if (changes.empty()) {
    printJson(out, decoded.entries);
    return kExitOk;
  }

  qe::SettingsStore store(file);
  // Changes are applied in command-line order, so when a key is given twice the later value is the
  // one set last.
  for (const Change& c : changes) apply(store, c);
  if (!store.flush()) {
    err << "qarnel-tool: could not write " << file.string() << "\n";
    return kExitFailed;
  }
  // The file is read again after the flush, so the output shows what was really written and not
  // what was asked for.
  const qe::ReadResult written = medium.readAll();
  printJson(out, qe::decodeSettings(written.bytes).entries);
  return kExitOk;
}

}  // namespace qtool
