#pragma once

namespace qarnel {
// The game's version, as `qarnel --version` prints it.
const char* versionString();
}  // namespace qarnel
