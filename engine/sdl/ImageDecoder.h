#pragma once
// Decodes pictures on worker threads ahead of the game asking for them: the pictures a start
// loads are decoded while SDL starts and the game builds its scene, and loadTexture takes
// each one from here instead of reading and decoding it then.
//
// Only decoding runs on the workers (reading the file, inflating the PNG): nothing that touches
// the renderer. A picture asked for before its worker is done is waited for; one never
// started, or never asked for, costs the caller nothing but the time to look it up.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/sdl/SdlHandles.h"

namespace qe::sdl {

// One picture read and decoded: what loadTexture needs before its upload.
struct DecodedImage {
  Owned<SDL_Surface> surface;    // null when the file could not be read or decoded
  int layoutWidth = 0;           // the size it is laid out at (its header's design size,
  int layoutHeight = 0;          // else its pixel size)
  std::string error;             // why the surface is null
};

// Reads and decodes `path` on the calling thread.
DecodedImage decodeImage(const std::string& path);

class ImageDecoder {
 public:
  ImageDecoder() = default;
  ~ImageDecoder();  // waits for the workers; pictures never taken are freed
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  // Starts decoding `paths` (full paths, most urgent first) on up to `workers` threads.
  // Called once; a path given twice is decoded once.
  void start(const std::vector<std::string>& paths, unsigned workers);
  // The decoded picture for `path`, waiting for it if a worker is still on it; nullopt when it
  // was never asked for (or was taken already): the caller decodes it itself.
  std::optional<DecodedImage> take(const std::string& path);
  // Frees whatever was decoded and not taken, once the start is over; stops the workers.
  void discardUntaken();

 private:
  struct Job {
    std::string path;
    std::optional<DecodedImage> result;
    bool taken = false;
  };
  void work();
  void stop();

  std::mutex mutex_;
  std::condition_variable done_;
  std::vector<Job> jobs_;
  std::unordered_map<std::string, std::size_t> byPath_;
  std::size_t next_ = 0;  // the first job no worker has picked up
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace qe::sdl
