#pragma once
// A parse that must fail, with a message that names the fault.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "levels/table/Notation.h"

namespace levels::test {

template <class T>
::testing::AssertionResult failsSaying(const Parsed<T>& parsed, std::string_view expected) {
  if (parsed) {
    return ::testing::AssertionFailure() << "parsed, but must fail saying \"" << expected << '"';
  }
  if (parsed.error.find(expected) == std::string::npos) {
    return ::testing::AssertionFailure()
           << '"' << parsed.error << "\" does not say \"" << expected << '"';
  }
  return ::testing::AssertionSuccess();
}

}  // namespace levels::test
