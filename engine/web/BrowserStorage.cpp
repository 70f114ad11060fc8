/*
 * Passes each call to the page's C storage functions and turns their flags and pointers into
 * ReadResult and bool.
 */
#include "engine/web/BrowserStorage.h"

#include <cstdlib>

#include "engine/web/BrowserApi.h"

namespace qe {

ReadResult BrowserStorage::get(const std::string& key) {
  int failed = 0;
  char* value = qwStorageGet(key.c_str(), &failed);
  // Tested before the pointer, so a failed read isn't taken for a missing key.
  if (failed) return {ReadStatus::Failed, {}};
  if (!value) return {ReadStatus::Missing, {}};
  ReadResult result{ReadStatus::Ok, value};
  // Freed only after the result has been built from the text.
  std::free(value);
  return result;
}

bool BrowserStorage::set(const std::string& key, const std::string& value) {
  return qwStorageSet(key.c_str(), value.c_str()) != 0;
}

bool BrowserStorage::has(const std::string& key) { return qwStorageHas(key.c_str()) != 0; }

}  // namespace qe
