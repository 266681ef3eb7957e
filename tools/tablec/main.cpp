// tablec: compiles one game table, content/tables/<Name>Config.json (a JSON array of records with
// the table files' field names), into <Name>Config_txtpkg.bytes, the compact-protocol encoding of
// <Name>ConfigTable. The schema comes from `thrift --gen json` of the configuration IDL.
//
//   tablec --schema GameConfig.json [--schema ...] --out ItemConfig_txtpkg.bytes ItemConfig.json
//
// A malformed source fails with the file, the record index and the field, and leaves no output.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/tablec/TableCompiler.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw tablec::CompileError(path.string() + ": cannot be read");
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      throw tablec::CompileError(temporary.string() + ": cannot be written");
    }
  }
  std::filesystem::rename(temporary, path);
}

int Usage() {
  std::cerr << "usage: tablec --schema <schema.json> [--schema ...] --out <file.bytes> "
               "<Name>Config.json\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> schemas;
  std::string output;
  std::string input;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--schema" && i + 1 < argc) {
      schemas.emplace_back(argv[++i]);
    } else if (arg == "--out" && i + 1 < argc) {
      output = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
      input = arg;
    } else {
      return Usage();
    }
  }
  if (schemas.empty() || output.empty() || input.empty()) {
    return Usage();
  }
  const std::string label = std::filesystem::path(input).filename().string();
  try {
    tablec::Schema schema;
    for (const std::string& file : schemas) {
      schema.Add(tablec::ParseStrictJson(ReadFile(file), file), file);
    }
    nlohmann::json records = tablec::ParseStrictJson(ReadFile(input), label);
    std::string bytes =
        tablec::CompileTable(schema, tablec::TableStructOf(label), records, label);
    WriteFileAtomically(output, bytes);
  } catch (const std::exception& error) {
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    std::cerr << "tablec: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
