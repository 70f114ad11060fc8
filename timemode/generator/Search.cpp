#include "timemode/generator/Search.h"

#include <cfloat>
#include <cmath>

// Each operation must round to single precision on its own, or the solution counts (and with
// them which puzzles the ladder accepts) differ between platforms.
#if defined(__FAST_MATH__)
#error "the time-mode search must not be built with -ffast-math or -Ofast"
#endif
#if FLT_EVAL_METHOD != 0
#error "the time-mode search needs float arithmetic evaluated in float (e.g. SSE2 on x86)"
#endif

namespace timegen {

void Candidate::Find(int n) {
  if (n < 1 || n > kMaxNumbers) return;
  if (n == 1) {
    const float difference = numbers[0] - static_cast<float>(goal);
    if (std::fabs(static_cast<double>(difference)) <= 1e-6) {
      found = true;
      ++solutions;
    }
    return;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const float a = numbers[i];
      const float b = numbers[j];
      numbers[j] = numbers[n - 1];
      numbers[i] = a + b;
      Find(n - 1);
      numbers[i] = a - b;
      Find(n - 1);
      numbers[i] = b - a;
      Find(n - 1);
      numbers[i] = a * b;
      Find(n - 1);
      if (b != 0.0f) {
        numbers[i] = a / b;
        Find(n - 1);
      }
      if (a != 0.0f) {
        numbers[i] = b / a;
        Find(n - 1);
      }
      numbers[i] = a;
      numbers[j] = b;
    }
  }
}

bool Candidate::hasPathAvoidingZero(int n) {
  if (n < 1 || n > kMaxNumbers) return false;
  if (n == 1) return std::fabs(static_cast<double>(numbers[0] - static_cast<float>(goal))) <= 1e-6;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const float a = numbers[i];
      const float b = numbers[j];
      const float results[] = {a + b,
                               a - b,
                               b - a,
                               a * b,
                               b != 0.0f ? a / b : 0.0f,
                               a != 0.0f ? b / a : 0.0f};  // 0 stands for a division skipped
      numbers[j] = numbers[n - 1];
      bool reached = false;
      for (float result : results) {
        if (result == 0.0f) continue;
        numbers[i] = result;
        if (hasPathAvoidingZero(n - 1)) {
          reached = true;
          break;
        }
      }
      numbers[i] = a;
      numbers[j] = b;
      if (reached) return true;
    }
  }
  return false;
}

}  // namespace timegen
