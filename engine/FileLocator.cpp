#include "engine/FileLocator.h"

#include <system_error>

namespace qe {

namespace fs = std::filesystem;

FileLocator::FileLocator(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

std::optional<std::string> FileLocator::locate(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  if (auto it = answers_.find(name); it != answers_.end()) return it->second;
  auto answer = search(name);
  answers_.emplace(std::string(name), answer);
  return answer;
}

std::string FileLocator::pathForBackend(std::string_view name) const {
  if (auto path = locate(name)) return *path;
  if (folders_.empty() || name.empty()) return std::string(name);
  return (folders_.front() / fs::path(name).filename()).string();
}

std::optional<std::string> FileLocator::search(std::string_view name) const {
  std::error_code ec;
  const fs::path asGiven(name);
  if (asGiven.has_parent_path() && fs::is_regular_file(asGiven, ec)) return asGiven.string();
  for (const fs::path& folder : folders_) {
    const fs::path candidate = folder / asGiven;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  buildIndex();
  const auto it = index_.find(asGiven.filename().string());
  if (it == index_.end()) return std::nullopt;
  return it->second;
}

void FileLocator::buildIndex() const {
  if (indexed_) return;
  indexed_ = true;
  for (const fs::path& folder : folders_) {
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      // Earlier folders win; within a folder the first path found is kept.
      index_.emplace(it->path().filename().string(), it->path().string());
    }
  }
}

}  // namespace qe
