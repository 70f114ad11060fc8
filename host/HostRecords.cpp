#include "host/HostRecords.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace host {
namespace {

using Json = nlohmann::ordered_json;  // fields in the order written

// One line of JSON. Bytes that are not UTF-8 become U+FFFD. The library leaves DEL, the C1
// controls and U+2028/U+2029 as they are, which a terminal may act on (U+009B starts an escape
// sequence) and some readers take for a line break: those are written as \u escapes. They can
// only stand inside strings, so the line means the same.
std::string line(const Json& record) {
  const std::string raw = record.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::string out;
  out.reserve(raw.size());
  char buf[8];
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const auto b = static_cast<unsigned char>(raw[i]);
    const auto next = [&](std::size_t k) {
      return i + k < raw.size() ? static_cast<unsigned char>(raw[i + k]) : 0u;
    };
    unsigned code = 0;
    std::size_t length = 0;
    if (b == 0x7F) {
      code = b, length = 1;
    } else if (b == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
      code = next(1), length = 2;
    } else if (b == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
      code = 0x2000u | (next(2) - 0x80u), length = 3;
    }
    if (length == 0) {
      out.push_back(raw[i]);
      continue;
    }
    std::snprintf(buf, sizeof buf, "\\u%04X", code);
    out.append(buf);
    i += length - 1;
  }
  return out;
}

}  // namespace

std::string analyticsLine(std::string_view utcTime, std::string_view event,
                          const EventParams& params) {
  Json record;
  record["time"] = utcTime;
  record["event"] = event;
  Json fields = Json::object();
  for (const auto& [name, value] : params) fields[name] = value;
  record["params"] = std::move(fields);
  return line(record);
}

std::string shareTextRecord(std::string_view utcTime, int language, std::string_view text) {
  Json record;
  record["time"] = utcTime;
  record["language"] = language;
  record["text"] = text;
  return line(record);
}

std::string shareImageRecord(std::string_view utcTime, int language, int counter,
                             std::string_view text, std::string_view image) {
  Json record;
  record["time"] = utcTime;
  record["language"] = language;
  record["counter"] = counter;
  record["text"] = text;
  record["image"] = image;
  return line(record);
}

std::string utcTimestamp(long long unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  if (!gmtime_r(&t, &tm)) return "1970-01-01T00:00:00Z";
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace host
