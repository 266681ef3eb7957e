// contentcheck: validates the compiled game tables.
//
//   contentcheck <dir holding the ten <Name>Config_txtpkg.bytes> [ASSET ROOT...]
//
// It also validates the sprite table beside them, <dir>/../ResArt/SpriteTable.bytes (the build
// copies it there). With asset roots (in the game's search order) it also checks that every
// icon, model, texture and effect the tables and templates name is there. Prints every fault
// found and exits 1 when there is one, 2 when the tables cannot be read.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/contentcheck/ContentCheck.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: contentcheck <compiled table dir> [ASSET ROOT...]\n";
    return 2;
  }
  contentcheck::Tables tables;
  try {
    tables = contentcheck::LoadTables(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "contentcheck: " << error.what() << "\n";
    return 2;
  }
  std::vector<std::string> faults = contentcheck::Check(tables);
  if (argc > 2) {
    const std::vector<std::filesystem::path> roots(argv + 2, argv + argc);
    for (std::string& fault : contentcheck::CheckAssetNames(tables, roots)) faults.push_back(std::move(fault));
  }
  const std::filesystem::path sprites = std::filesystem::path(argv[1]) / ".." / "ResArt" / "SpriteTable.bytes";
  if (std::ifstream file(sprites, std::ios::binary); file) {
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::string& fault : contentcheck::CheckSpriteTable(text)) faults.push_back(std::move(fault));
  } else {
    faults.push_back("SpriteTable: " + sprites.string() + " cannot be read");
  }
  for (const std::string& fault : faults) {
    std::cerr << "contentcheck: " << fault << "\n";
  }
  if (!faults.empty()) {
    std::cerr << "contentcheck: " << faults.size() << " fault(s)\n";
    return 1;
  }
  return 0;
}
