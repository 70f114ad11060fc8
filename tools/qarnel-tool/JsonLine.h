#pragma once
// One JSON object on one line, fields in the order they are added: every JSON line qarnel-tool
// prints is written here (through Debian's nlohmann-json), so its format is decided in one
// place.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace qtool {

class JsonLine {
 public:
  JsonLine();
  ~JsonLine();
  JsonLine& integer(std::string_view key, int64_t value);
  JsonLine& boolean(std::string_view key, bool value);
  JsonLine& text(std::string_view key, std::string_view value);
  JsonLine& integers(std::string_view key, std::span<const int32_t> values);
  JsonLine& texts(std::string_view key, std::span<const std::string> values);
  // "{...}" and a newline.
  void writeTo(std::ostream& out) const;

 private:
  struct Fields;
  std::unique_ptr<Fields> fields_;
};

}  // namespace qtool
