#pragma once
// A font's resolved path as a label's style holds it. A scene has hundreds of labels in a font
// or two, so the labels of one font share one copy of the text: copying a FontPath copies a
// pointer. It reads like the std::string it stands for.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace qe {

class FontPath {
 public:
  FontPath() = default;
  FontPath(std::string path)  // NOLINT: a plain path converts, as it did before sharing
      : text_(path.empty() ? nullptr : std::make_shared<const std::string>(std::move(path))) {}
  FontPath(const char* path) : FontPath(std::string(path)) {}  // NOLINT: as above

  const std::string& str() const { return text_ ? *text_ : noText(); }
  operator const std::string&() const { return str(); }  // NOLINT: reads as the path
  const char* c_str() const { return str().c_str(); }
  std::size_t size() const { return str().size(); }
  bool empty() const { return str().empty(); }

  // The same text, whether shared or not.
  friend bool operator==(const FontPath& a, const FontPath& b) {
    return a.text_ == b.text_ || a.str() == b.str();
  }

 private:
  static const std::string& noText() {
    static const std::string kEmpty;
    return kEmpty;
  }
  std::shared_ptr<const std::string> text_;
};

}  // namespace qe
