/*
 * Wraps the host's flag descriptions as command options whose `apply` writes straight into the
 * caller's host options, and carries the language and data folder over to them.
 */
#include "app/desktop/HostFlags.h"

#include "host/DesktopHostFlags.h"

namespace qarnel::desktop {

std::vector<ExtraOption> hostFlagOptions(host::DesktopHostOptions& into) {
  std::vector<ExtraOption> options;
  for (const host::HostFlag& flag : host::desktopHostFlags()) {
    // The call-back runs later, during parsing, so it keeps the flag's name to say which one to
    // apply.
    options.push_back({flag.name, flag.valueName, flag.help,
                       [&into, name = flag.name](std::string_view value) {
                         return host::applyDesktopHostFlag(into, name, value);
                       }});
  }
  return options;
}

void applyCommandOptions(const DesktopOptions& options, host::DesktopHostOptions& into) {
  into.language = options.language ? host::languageAnswer(*options.language) : 0;
  into.dataFolder = options.dataDir;  // empty: the engine's writable folder
}

}  // namespace qarnel::desktop
