#pragma once

#include <vector>

#include "battle/EAttID.h"
#include "core/Singleton.h"

// A process-wide attribute table by EAttID, zero at creation. Nothing reads it in this version.
class GlobalAtt : public Singleton<GlobalAtt> {
 public:
  static constexpr int kSlots = 35;
  std::vector<int> GAtt = std::vector<int>(kSlots, 0);

  void Reset() { GAtt = std::vector<int>(kSlots, 0); }
  // The slot of that attribute; 0 for an id outside the table.
  int GetGlobalAtt(EAttID type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(GAtt.size()) ? GAtt[static_cast<size_t>(index)] : 0;
  }
};
