/*
 * Decodes the trial layers, then refuses the whole table if one layer's card-draw bound is out of
 * range.
 */
#include <stdexcept>

#include "data/config/ConfigStores.h"

void ShilianDataBase::ParseData(std::span<const uint8_t> bytes) {
  ConfigDataBase<ShiLianConfigTable>::ParseData(bytes);
  const std::string fault = UnusableRange(*m_Data);
  if (!fault.empty()) {
    // The decoded table is dropped before throwing, so lookups find no layer instead of one with
    // an unusable range.
    m_Data = std::make_shared<ShiLianConfigTable>();
    throw std::out_of_range(fault);
  }
}

std::string ShilianDataBase::UnusableRange(const ShiLianConfigTable& table) {
  for (const ShiLianConfig& layer : table.Data) {
    // Both bounds are tested separately: 0 to 5 passes, 2 to 6 is refused.
    for (const int bound : {layer.Equip_num_min, layer.Equip_num_max}) {
      if (bound < 0 || bound > kMaxCardDraws) {
        return "trial layer " + std::to_string(layer.Id) + ": the card draws " +
               std::to_string(layer.Equip_num_min) + " to " + std::to_string(layer.Equip_num_max) +
               " are outside 0 to " + std::to_string(kMaxCardDraws) + " (a hero's card slots)";
      }
    }
  }
  return {};
}
