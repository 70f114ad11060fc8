#pragma once
// Finds a resource named by its bare file name ("cardb1.png") in the backend's resource
// folders: first directly inside each folder, then anywhere below it (folders are indexed once).
// Answers are remembered: resources do not come and go while the game runs.
//
// What each folder holds directly is listed once per process and shared by every locator (each
// test builds a fresh director, hence a fresh locator, and asks for the same files): a locator
// checks with one stat that a folder is unchanged since it was listed, when it first looks in it
// and whenever a name is missing from it, and a folder changed in the last few seconds is listed
// afresh (engine/FileIdentity.h), so a file a test has just written is found.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/NameMemo.h"

namespace qe {

class FileLocator {
 public:
  explicit FileLocator(std::vector<std::filesystem::path> folders);

  // The full path of `name`, or nullopt when no folder holds it. A name with a folder part or
  // an absolute path is taken as it stands when it exists.
  // The answer stays valid as long as the locator.
  const std::optional<std::string>& locate(std::string_view name) const;
  // What to hand a backend for `name`: its full path, or when no folder holds it a path inside
  // the first folder, which is known to be missing, so the backend fails and falls back (no
  // same-named file elsewhere, in the working folder say, is read instead).
  std::string pathForBackend(std::string_view name) const;
  const std::vector<std::filesystem::path>& folders() const { return folders_; }

 private:
  struct Listing;
  static std::shared_ptr<const Listing> listFolder(const std::filesystem::path& folder);
  void buildIndex() const;
  std::optional<std::string> search(std::string_view name) const;
  // True when `folder` holds a regular file `name` directly (`name` has no folder part).
  bool holdsDirectly(std::size_t folder, std::string_view name) const;

  std::vector<std::filesystem::path> folders_;
  mutable std::vector<std::shared_ptr<const Listing>> listings_;  // per folder, once looked at
  mutable bool indexed_ = false;
  mutable std::map<std::string, std::string, std::less<>> index_;  // bare name -> first path
  // Names are looked up as they are given, without building a string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  mutable std::unordered_map<std::string, std::optional<std::string>, NameHash, std::equal_to<>>
      answers_;
  // Fonts, card faces and the pictures sprites load are asked for by literals again and again.
  mutable NameMemo<const std::optional<std::string>> recent_;
};

}  // namespace qe
