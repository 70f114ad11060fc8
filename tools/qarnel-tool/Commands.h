#pragma once
// The qarnel-tool commands. Each returns the process exit code: 0 success, 1 a check failed,
// 2 bad usage or bad notation (the message names what is wrong).

#include <iosfwd>
#include <span>
#include <string_view>

namespace qtool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

using Args = std::span<const std::string_view>;

int runPlay(Args args, std::ostream& out, std::ostream& err);
int runVerify(Args args, std::ostream& out, std::ostream& err);
int runSolve(Args args, std::ostream& out, std::ostream& err);
int runSettings(Args args, std::ostream& out, std::ostream& err);
int runGenerate(Args args, std::ostream& out, std::ostream& err);

// The usage text, and a usage error: "qarnel-tool: <message>" and the usage on `err`.
void printUsage(std::ostream& out);
int usageError(std::ostream& err, std::string_view message);
// Bad board notation: "qarnel-tool: <message naming the cell>", exit code 2, no usage text.
int notationError(std::ostream& err, std::string_view message);

// A decimal integer filling the whole text.
bool parseInt(std::string_view text, int& value);

}  // namespace qtool
