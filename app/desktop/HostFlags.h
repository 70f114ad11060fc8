#pragma once
// The desktop host's own flags (--no-ads, --no-video, ...) as options of the qarnel command:
// the host describes and checks them, the command only forwards them.

#include <vector>

#include "app/desktop/CommandLine.h"
#include "host/DesktopHostOptions.h"

namespace qarnel::desktop {

// Options that write into `into`, which must outlive the parsing.
std::vector<ExtraOption> hostFlagOptions(host::DesktopHostOptions& into);

// The host's settings that follow from the command's own options (language, data folder).
void applyCommandOptions(const DesktopOptions& options, host::DesktopHostOptions& into);

}  // namespace qarnel::desktop
