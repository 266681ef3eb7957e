#include "core/Function.h"

namespace {

// The decimal text of q with a "." before its last digit, then the unit.
std::string Tenths(int q, const char* unit) {
  std::string digits = std::to_string(q);
  digits.insert(digits.size() - 1, ".");
  return digits + unit;
}

}  // namespace

std::string Function::GetNumShowStr(int num) {
  if (num < 1000) return std::to_string(num);
  if (num <= 9999) {
    std::string digits = std::to_string(num);
    digits.insert(1, ",");
    return digits;
  }
  if (num <= 9999999) return Tenths(num / 100, "K");
  return Tenths(num / 100000, "M");
}
