#include "engine/sdl/ImageDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>

#include "engine/headless/ImageSize.h"

namespace qe::sdl {
namespace {

// The whole file, or nothing when it cannot be read (or is over 64 MiB: no picture of ours is).
std::vector<unsigned char> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0 || size > (std::streamoff{64} << 20)) return {};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
  return bytes;
}

}  // namespace

DecodedImage decodeImage(const std::string& path) {
  DecodedImage image;
  // The file is read once: its header says the size it is laid out at (a background is
  // shipped with the pixels it is drawn with, fewer than its layout size), then it is decoded.
  const std::vector<unsigned char> bytes = readWholeFile(path);
  if (bytes.empty()) {
    image.error = "the file cannot be read";
    return image;
  }
  // SDL's error message is per thread: a worker's failure does not show up on another thread.
  image.surface.reset(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!image.surface) {
    image.error = IMG_GetError();
    return image;
  }
  image.layoutWidth = image.surface->w;
  image.layoutHeight = image.surface->h;
  if (const auto layout = headless::pngLayoutSize(bytes.data(), bytes.size())) {
    image.layoutWidth = layout->width;
    image.layoutHeight = layout->height;
  }
  return image;
}

ImageDecoder::~ImageDecoder() { stop(); }

void ImageDecoder::start(const std::vector<std::string>& paths, unsigned workers) {
  {
    const std::lock_guard lock(mutex_);
    if (!jobs_.empty() || !workers_.empty()) return;
    for (const std::string& path : paths) {
      if (byPath_.emplace(path, jobs_.size()).second) jobs_.push_back({path, std::nullopt});
    }
  }
  const std::size_t count = std::min<std::size_t>(workers, jobs_.size());
  for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

void ImageDecoder::work() {
  std::unique_lock lock(mutex_);
  while (!stopping_ && next_ < jobs_.size()) {
    const std::size_t index = next_++;
    const std::string path = jobs_[index].path;
    lock.unlock();
    DecodedImage image = decodeImage(path);
    lock.lock();
    jobs_[index].result = std::move(image);
    done_.notify_all();
  }
}

std::optional<DecodedImage> ImageDecoder::take(const std::string& path) {
  std::unique_lock lock(mutex_);
  const auto it = byPath_.find(path);
  if (it == byPath_.end()) return std::nullopt;
  Job& job = jobs_[it->second];
  if (job.taken) return std::nullopt;
  // A job no worker will reach (the decoder stopped) is left to the caller.
  if (!job.result && (stopping_ || workers_.empty()) && it->second >= next_) return std::nullopt;
  done_.wait(lock, [&] { return job.result.has_value(); });
  job.taken = true;
  std::optional<DecodedImage> result = std::move(job.result);
  job.result.reset();
  return result;
}

void ImageDecoder::discardUntaken() {
  stop();
  const std::lock_guard lock(mutex_);
  for (Job& job : jobs_) {
    job.taken = true;
    job.result.reset();
  }
}

void ImageDecoder::stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
}

}  // namespace qe::sdl
