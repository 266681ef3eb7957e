#pragma once

#include <array>
#include <string>

namespace Purchase {

// One store product: its id and type (0 consumable, 1 non-consumable).
struct Products {
  std::string id;
  int productType = 0;
};

// The five products, by the index the shop passes: diamond packs 1 to 3, hero 8, the
// first-purchase pack.
inline const std::array<Products, 5> kProducts = {{
    {"pay.6", 0},
    {"pay.12", 0},
    {"pay.24", 0},
    {"pay.hero", 1},
    {"pay.first", 1},
}};

}  // namespace Purchase
