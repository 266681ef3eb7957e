// contentcheck: validates the compiled game tables.
//
//   contentcheck <dir holding the ten <Name>Config_txtpkg.bytes>
//
// Prints every fault found and exits 1 when there is one, 2 when the tables cannot be read.
#include <exception>
#include <iostream>

#include "tools/contentcheck/ContentCheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: contentcheck <compiled table dir>\n";
    return 2;
  }
  contentcheck::Tables tables;
  try {
    tables = contentcheck::LoadTables(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "contentcheck: " << error.what() << "\n";
    return 2;
  }
  const std::vector<std::string> faults = contentcheck::Check(tables);
  for (const std::string& fault : faults) {
    std::cerr << "contentcheck: " << fault << "\n";
  }
  if (!faults.empty()) {
    std::cerr << "contentcheck: " << faults.size() << " fault(s)\n";
    return 1;
  }
  return 0;
}
