/*
 * Holds the version as a string literal, valid throughout the run.
 */
#include "app/Version.h"

namespace qarnel {
const char* versionString() { return "0.1.0"; }
}  // namespace qarnel
