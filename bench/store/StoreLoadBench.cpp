// What loading the settings costs: a full game's file, a 1 MiB file crafted so that every
// few bytes a record claims the rest of the file, and a 1 GiB file (sparse) in its place.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/SettingsFormat.h"
#include "engine/store/SettingsStore.h"

namespace {

void putU32(std::string& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<char>((v >> shift) & 0xFFu));
  }
}

// A record every 15 bytes, each with a well-formed payload running to the end of the file.
std::string craftedFile(std::size_t size) {
  std::string bytes = "QSET";
  putU32(bytes, qe::kSettingsFormatVersion);
  while (bytes.size() + 15 <= size) {
    const auto length = static_cast<std::uint32_t>(size - bytes.size() - 10);
    bytes += "\xec\x5a";
    putU32(bytes, length);
    bytes += 'S';
    putU32(bytes, 0);
    putU32(bytes, length - 9);
  }
  bytes.resize(size, 'x');
  return bytes;
}

// Every key a finished game holds, give or take: 160 levels' stars and coin marks, and more.
std::string fullGameFile() {
  qe::SettingEntries entries;
  for (int level = 1; level <= 160; ++level) {
    entries["LEVELSTARS" + std::to_string(level)] = 3;
    entries["ISGOTCOINLEVEL" + std::to_string(level)] = std::string("\x11\x22\x33", 3);
  }
  for (int item = 0; item < 40; ++item) {
    entries["ZSMENU01" + std::to_string(item)] = "9" + std::to_string(item);
  }
  return qe::encodeSettings(entries);
}

void BM_DecodeFullGameFile(benchmark::State& state) {
  const std::string bytes = fullGameFile();
  for (auto _ : state) benchmark::DoNotOptimize(qe::decodeSettings(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeFullGameFile);

void BM_DecodeCraftedFile(benchmark::State& state) {
  const std::string bytes = craftedFile(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(qe::decodeSettings(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeCraftedFile)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

// The store on a 1 GiB file: only the first 4 MiB are read, and the file is moved aside.
void BM_LoadGiantFile(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("qarnel-bench-" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "settings";
    { std::ofstream(file) << fullGameFile(); }
    std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
    state.ResumeTiming();
    qe::SettingsStore store(file);
    benchmark::DoNotOptimize(store.loadReport().entriesRecovered);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadGiantFile)->Unit(benchmark::kMillisecond);

}  // namespace
