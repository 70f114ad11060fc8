/*
 * Keeps a table of methods, each with a signature and a canned answer, which tests edit by name. A
 * call is logged first, then matched against the table, and a match runs the reaction set for that
 * name before the answer goes back.
 */
#include "host/FakeHost.h"

#include <chrono>

namespace host {

namespace {

// The return type at the signature's end decides first; among the rest, only "checklang" and
// "getbanner" start at 1.
HostValue defaultAnswer(const Method& m) {
  if (m.signature.ends_with(")V")) return std::monostate{};
  if (m.signature.ends_with(")Z")) return true;
  if (m.name == methods::kCheckLang.name) return 1;
  if (m.name == methods::kGetBanner.name) return 1;
  return 0;
}

const Method* knownMethod(std::string_view name) {
  for (const Method& m : methods::kAll) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

}  // namespace

FakeHost::FakeHost() {
  for (const Method& m : methods::kAll) {
    methods_[std::string(m.name)] = Entry{std::string(m.signature), defaultAnswer(m)};
  }
  // Until setClock is used, call times are seconds since this construction.
  const auto start = std::chrono::steady_clock::now();
  clock_ = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
}

std::optional<HostValue> FakeHost::callStatic(std::string_view name, std::string_view signature,
                                              const std::vector<HostArg>& args) {
  const auto it = methods_.find(name);
  const bool found = it != methods_.end() && it->second.signature == signature;
  // Logged before the miss returns, so tests also see calls to removed methods; those trigger no
  // reaction.
  calls_.push_back(Call{std::string(name), std::string(signature), args, clock_(), found});
  if (!found) return std::nullopt;
  const HostValue answer = it->second.answer;  // a reaction may change the answers
  if (const auto r = reactions_.find(name); r != reactions_.end()) {
    const auto reaction = r->second;  // a copy: the reaction may replace itself
    reaction(*this);
  }
  return answer;
}

void FakeHost::setAnswer(const Method& method, HostValue answer) {
  // Overwrites the signature too, so it also brings back a removed method.
  methods_[std::string(method.name)] = Entry{std::string(method.signature), std::move(answer)};
}

void FakeHost::setAnswer(std::string_view name, HostValue answer) {
  // A present method keeps its signature; a removed one returns with the signature from
  // methods::kAll. A name in neither place changes nothing.
  if (auto it = methods_.find(name); it != methods_.end()) {
    it->second.answer = std::move(answer);
  } else if (const Method* m = knownMethod(name)) {
    setAnswer(*m, std::move(answer));
  }
}

void FakeHost::removeMethod(std::string_view name) {
  if (auto it = methods_.find(name); it != methods_.end()) methods_.erase(it);
}

void FakeHost::removeAdMethods() {
  for (const Method& m : methods::kAdMethods) removeMethod(m.name);
}

void FakeHost::onCall(std::string_view name, std::function<void(FakeHost&)> reaction) {
  // One reaction per name: a later one replaces the earlier.
  reactions_[std::string(name)] = std::move(reaction);
}

std::vector<FakeHost::Call> FakeHost::callsTo(std::string_view name) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.name == name) out.push_back(c);
  }
  return out;
}

std::size_t FakeHost::countCalls(std::string_view name) const {
  std::size_t n = 0;
  for (const Call& c : calls_) n += c.name == name ? 1 : 0;
  return n;
}

}  // namespace host
