#pragma once
// Finds a resource named by its bare file name ("cardb1.png") in the backend's resource
// folders: first directly inside each folder, then anywhere below it (folders are indexed once).
// Answers are remembered: resources do not come and go while the game runs.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

class FileLocator {
 public:
  explicit FileLocator(std::vector<std::filesystem::path> folders);

  // The full path of `name`, or nullopt when no folder holds it. A name with a folder part or
  // an absolute path is taken as it stands when it exists.
  std::optional<std::string> locate(std::string_view name) const;
  // What to hand a backend for `name`: its full path, or when no folder holds it a path inside
  // the first folder, which is known to be missing, so the backend fails and falls back (no
  // same-named file elsewhere, in the working folder say, is read instead).
  std::string pathForBackend(std::string_view name) const;
  const std::vector<std::filesystem::path>& folders() const { return folders_; }

 private:
  void buildIndex() const;
  std::optional<std::string> search(std::string_view name) const;

  std::vector<std::filesystem::path> folders_;
  mutable bool indexed_ = false;
  mutable std::map<std::string, std::string, std::less<>> index_;  // bare name -> first path
  mutable std::map<std::string, std::optional<std::string>, std::less<>> answers_;
};

}  // namespace qe
