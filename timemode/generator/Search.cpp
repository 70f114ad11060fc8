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
namespace {

// The search with the count of numbers fixed at compile time, so each level unrolls into the
// next; the operations, their order and their rounding are those of Find.
template <int N>
void search(std::array<float, kMaxNumbers>& v, float goal, int32_t& paths) {
  if constexpr (N == 1) {
    if (std::fabs(static_cast<double>(v[0] - goal)) <= 1e-6) ++paths;
  } else {
    for (int i = 0; i < N; ++i) {
      for (int j = i + 1; j < N; ++j) {
        const float a = v[i];
        const float b = v[j];
        v[j] = v[N - 1];
        v[i] = a + b;
        search<N - 1>(v, goal, paths);
        v[i] = a - b;
        search<N - 1>(v, goal, paths);
        v[i] = b - a;
        search<N - 1>(v, goal, paths);
        v[i] = a * b;
        search<N - 1>(v, goal, paths);
        if (b != 0.0f) {
          v[i] = a / b;
          search<N - 1>(v, goal, paths);
        }
        if (a != 0.0f) {
          v[i] = b / a;
          search<N - 1>(v, goal, paths);
        }
        v[i] = a;
        v[j] = b;
      }
    }
  }
}

}  // namespace

void Candidate::Find(int n) {
  // The goal as the leaves compare it: the difference is taken in float.
  const auto target = static_cast<float>(goal);
  int32_t paths = 0;
  switch (n) {
    case 1:
      search<1>(numbers, target, paths);
      break;
    case 2:
      search<2>(numbers, target, paths);
      break;
    case 3:
      search<3>(numbers, target, paths);
      break;
    case 4:
      search<4>(numbers, target, paths);
      break;
    default:
      return;
  }
  if (paths > 0) found = true;
  solutions += paths;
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
