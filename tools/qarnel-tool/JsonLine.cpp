/*
 * Gathers named values in an insertion-ordered JSON object and prints it as one line. The adding
 * methods return the object itself, so a caller chains them in output order and ends with writeTo.
 * A key added twice keeps its first place and takes the later value.
 */
#include "tools/qarnel-tool/JsonLine.h"

#include <ostream>

#include <nlohmann/json.hpp>

namespace qtool {

struct JsonLine::Fields {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
};

JsonLine::JsonLine() : fields_(std::make_unique<Fields>()) {}
// Defined here because unique_ptr needs the complete Fields to delete it.
JsonLine::~JsonLine() = default;

JsonLine& JsonLine::integer(std::string_view key, int64_t value) {
  fields_->object[std::string(key)] = value;
  return *this;
}

JsonLine& JsonLine::boolean(std::string_view key, bool value) {
  fields_->object[std::string(key)] = value;
  return *this;
}

JsonLine& JsonLine::text(std::string_view key, std::string_view value) {
  fields_->object[std::string(key)] = std::string(value);
  return *this;
}

JsonLine& JsonLine::integers(std::string_view key, std::span<const int32_t> values) {
  fields_->object[std::string(key)] = std::vector<int32_t>(values.begin(), values.end());
  return *this;
}

JsonLine& JsonLine::texts(std::string_view key, std::span<const std::string> values) {
  fields_->object[std::string(key)] = std::vector<std::string>(values.begin(), values.end());
  return *this;
}

// Line breaks inside texts are escaped, so the output stays on one line.
void JsonLine::writeTo(std::ostream& out) const {
  // Texts come from the command line too: broken UTF-8 is replaced rather than thrown over.
  out << fields_->object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
      << '\n';
}

}  // namespace qtool
