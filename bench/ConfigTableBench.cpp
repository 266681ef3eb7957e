// Decoding the ten configuration tables, against a plain read of the same files into memory.
// The tables come from the build tree's compiled content when all ten are there, else from the
// test fixture set.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/config/DataManager.h"

namespace {

std::filesystem::path TableFolder() {
  std::filesystem::path content = std::filesystem::path(QUESSEL_BINARY_DIR) / "assets" / "ResTxt";
  for (const std::string& name : DataManager::TXT_NAME_ARRAY) {
    if (!std::filesystem::exists(content / (name + ".bytes"))) {
      return std::filesystem::path(QUESSEL_BINARY_DIR) / "tests" / "data" / "fixtures" / "ResTxt";
    }
  }
  return content;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  return std::vector<uint8_t>(s.begin(), s.end());
}

std::vector<std::vector<uint8_t>> ReadAll() {
  std::vector<std::vector<uint8_t>> files;
  for (const std::string& name : DataManager::TXT_NAME_ARRAY) {
    files.push_back(ReadFile(TableFolder() / (name + ".bytes")));
  }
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
  for (auto _ : state) {
    auto files = ReadAll();
    bytes = TotalSize(files);
    benchmark::DoNotOptimize(files.data());
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetLabel(TableFolder().parent_path().filename().string());
}
BENCHMARK(BM_ReadTenTableFiles);

// Decoding the ten tables from memory into the stores.
void BM_DecodeTenTables(benchmark::State& state) {
  auto files = ReadAll();
  DataManager& data = DataManager::Instance();
  for (auto _ : state) {
    for (size_t i = 0; i < files.size(); ++i) {
      data.ParseTable(static_cast<ETXT_NAME>(i), files[i]);
    }
    benchmark::DoNotOptimize(data.GetItemTable().get());
  }
  state.SetBytesProcessed(state.iterations() * TotalSize(files));
  state.SetLabel(TableFolder().parent_path().filename().string());
}
BENCHMARK(BM_DecodeTenTables);

}  // namespace
