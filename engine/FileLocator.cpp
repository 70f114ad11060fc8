#include "engine/FileLocator.h"

#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "engine/FileIdentity.h"

namespace qe {

namespace fs = std::filesystem;

namespace {

// `folder` / `name` for a bare name, as a string (what fs::path's operator/ gives, for less).
std::string joined(const fs::path& folder, std::string_view name) {
  const std::string& base = folder.native();
  const bool slash = !base.empty() && base.back() != '/';
  std::string path;
  path.reserve(base.size() + (slash ? 1 : 0) + name.size());  // one allocation
  path += base;
  if (slash) path += '/';
  path += name;
  return path;
}

}  // namespace

// The names directly inside a folder, as they were when it was listed.
struct FileLocator::Listing {
  // Names are looked up as the game gives them (a string_view), without building a string.
  using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;
  FileIdentity folder;
  NameSet files;  // regular files
  NameSet links;  // links and the like: what they point at may change
};

// Null when the folder cannot be listed (missing, say): its files are then looked for one by one.
std::shared_ptr<const FileLocator::Listing> FileLocator::listFolder(const fs::path& folder) {
  static std::unordered_map<std::string, std::shared_ptr<const Listing>> remembered;
  const std::string key = folder.string();
  const auto identity = identifyFile(key);
  if (!identity || !identity->directory) return nullptr;
  if (auto it = remembered.find(key); it != remembered.end() && it->second->folder == *identity) {
    return it->second;
  }
  auto listing = std::make_shared<Listing>();
  listing->folder = *identity;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const fs::file_type type = it->symlink_status(ec).type();
    if (type == fs::file_type::regular) {
      listing->files.insert(it->path().filename().string());
    } else if (type != fs::file_type::directory) {
      listing->links.insert(it->path().filename().string());
    }
  }
  if (ec) return nullptr;
  // A folder that changed while it was listed, or only just now, is listed afresh next time.
  const auto after = identifyFile(key);
  if (after && *after == *identity && hasSettled(*identity)) {
    remembered[key] = listing;
  } else {
    remembered.erase(key);
  }
  return listing;
}

FileLocator::FileLocator(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

bool FileLocator::holdsDirectly(std::size_t folder, std::string_view name) const {
  if (listings_.size() != folders_.size()) listings_.resize(folders_.size());
  auto& listing = listings_[folder];
  if (!listing) listing = listFolder(folders_[folder]);
  std::error_code ec;
  if (!listing) return fs::is_regular_file(joined(folders_[folder], name), ec);
  if (listing->files.contains(name)) return true;
  if (!listing->links.contains(name)) {
    // Not there when listed: the folder may have gained it since (a file written mid-run).
    listing = listFolder(folders_[folder]);
    if (!listing) return fs::is_regular_file(joined(folders_[folder], name), ec);
    if (listing->files.contains(name)) return true;
  }
  return listing->links.contains(name) && fs::is_regular_file(joined(folders_[folder], name), ec);
}

const std::optional<std::string>& FileLocator::locate(std::string_view name) const {
  static const std::optional<std::string> kNone;
  if (name.empty()) return kNone;
  if (const auto* known = recent_.find(name)) return *known;
  auto it = answers_.find(name);
  if (it == answers_.end()) it = answers_.emplace(std::string(name), search(name)).first;
  recent_.remember(name, it->first, &it->second);
  return it->second;
}

std::string FileLocator::pathForBackend(std::string_view name) const {
  if (const auto& path = locate(name)) return *path;
  if (folders_.empty() || name.empty()) return std::string(name);
  return (folders_.front() / fs::path(name).filename()).string();
}

std::optional<std::string> FileLocator::search(std::string_view name) const {
  if (name.find('/') == std::string_view::npos) {
    // A bare name (nearly every name asked for): no path needs taking apart.
    for (std::size_t i = 0; i < folders_.size(); ++i) {
      if (holdsDirectly(i, name)) return joined(folders_[i], name);
    }
    buildIndex();
    const auto it = index_.find(name);
    if (it == index_.end()) return std::nullopt;
    return it->second;
  }
  // A name with a folder part.
  std::error_code ec;
  const fs::path asGiven(name);
  if (fs::is_regular_file(asGiven, ec)) return asGiven.string();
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
