// Decoding the ten configuration tables, against a plain read of the same files into memory.
// The tables come from the build tree's compiled content when all ten are there, else from the
// test fixture set.
#include <benchmark/benchmark.h>
#include "QuesselPaths.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/config/DataManager.h"

namespace {

// Looked up once: the plain read below measures reading the bytes, not looking for the files.
const std::filesystem::path& TableFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path content = std::filesystem::path(QUESSEL_BINARY_DIR) / "assets" / "ResTxt";
    for (const std::string& name : DataManager::TXT_NAME_ARRAY) {
      if (!std::filesystem::exists(content / (name + ".bytes"))) {
        return std::filesystem::path(QUESSEL_BINARY_DIR) / "tests" / "data" / "fixtures" / "ResTxt";
      }
    }
    return content;
  }();
  return folder;
}

// The bytes of a file, read once into a buffer of its size.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

std::vector<std::filesystem::path> TablePaths() {
  std::vector<std::filesystem::path> paths;
  for (const std::string& name : DataManager::TXT_NAME_ARRAY) paths.push_back(TableFolder() / (name + ".bytes"));
  return paths;
}

std::vector<std::vector<uint8_t>> ReadAll(const std::vector<std::filesystem::path>& paths) {
  std::vector<std::vector<uint8_t>> files;
  files.reserve(paths.size());
  for (const auto& path : paths) files.push_back(ReadFile(path));
  return files;
}

int64_t TotalSize(const std::vector<std::vector<uint8_t>>& files) {
  int64_t total = 0;
  for (const auto& file : files) total += static_cast<int64_t>(file.size());
  return total;
}

// Reading the ten files from disk into memory.
void BM_ReadTenTableFiles(benchmark::State& state) {
  int64_t bytes = 0;
  const auto paths = TablePaths();
  for (auto _ : state) {
    auto files = ReadAll(paths);
    bytes = TotalSize(files);
    benchmark::DoNotOptimize(files.data());
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetLabel(TableFolder().parent_path().filename().string());
}
BENCHMARK(BM_ReadTenTableFiles);

// Decoding the ten tables from memory into empty stores, as the game loads them once. The
// tables of the previous round are freed outside the timing.
void BM_DecodeTenTables(benchmark::State& state) {
  auto files = ReadAll(TablePaths());
  for (auto _ : state) {
    state.PauseTiming();
    ResetSingletonsForTesting();
    DataManager& data = DataManager::Instance();
    state.ResumeTiming();
    for (size_t i = 0; i < files.size(); ++i) {
      data.ParseTable(static_cast<ETXT_NAME>(i), files[i]);
    }
    benchmark::DoNotOptimize(data.GetItemTable().get());
  }
  ResetSingletonsForTesting();  // after the loop: not timed
  state.SetBytesProcessed(state.iterations() * TotalSize(files));
  state.SetLabel(TableFolder().parent_path().filename().string());
}
BENCHMARK(BM_DecodeTenTables);

// Decoding the ten tables again into filled stores: the old tables are freed in the timing too.
void BM_ReparseTenTables(benchmark::State& state) {
  auto files = ReadAll(TablePaths());
  DataManager& data = DataManager::Instance();
  for (auto _ : state) {
    for (size_t i = 0; i < files.size(); ++i) {
      data.ParseTable(static_cast<ETXT_NAME>(i), files[i]);
    }
    benchmark::DoNotOptimize(data.GetItemTable().get());
  }
  state.SetBytesProcessed(state.iterations() * TotalSize(files));
}
BENCHMARK(BM_ReparseTenTables);

}  // namespace
