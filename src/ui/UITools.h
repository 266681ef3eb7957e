#pragma once

#include <memory>
#include <string>

#include "data/config/GameConfig_types.h"

namespace engine {
class GameObject;
class TextureAsset;
}  // namespace engine

class CardData;

// Presentation helpers the screens share: a card's background and name colour by item type, a
// card's attribute line and a battle perk's description at a level. Stateless; every setter takes
// the widget's object and changes its label or sprite, and does nothing (logged) without one.
//
// A record that holds fewer values than its attribute ids or its description's placeholders
// reads the missing values as 0; each such record is logged once per process.
class UITools {
 public:
  // Sprite "c26" for item type 4, "c27" for 3, "c28" for 5, "c277" for any other.
  static void SetCardBg(engine::GameObject* obj, const ItemConfig* config);
  // The label shows the name, green for type 3, red for 4, yellow for 5; other types keep the
  // label's colour.
  static void SetCardName(engine::GameObject* obj, const ItemConfig* config);
  // An owned card's attribute line at its level (type 3), else its description.
  static void SetCardDesc(engine::GameObject* obj, const CardData* card);
  // The same for a card that is not owned, at level 1.
  static void SetCardDesc2(engine::GameObject* obj, const ItemConfig* config);
  // The perk's description text at `level`.
  static std::string GetBattleSkillDesc(const BattleSkillConfig* config, int level);

  // Not used by any flow of the game.
  static void SetItemIcon(int id, engine::GameObject* icon, engine::GameObject* bg,
                          engine::GameObject* name);
  static void SetButtonEnable(engine::GameObject* obj, bool enable);
  // A built-in texture by path, or the path followed by "_[Paint]"; none (logged) when neither
  // exists, none for an empty path.
  static std::shared_ptr<engine::TextureAsset> GetSprite(const std::string& path);
  // The value truncated to two decimals, as its shortest text.
  static std::string setNum(float num);

  // The attribute line of a card record at a level (the text SetCardDesc shows).
  static std::string CardDescText(const ItemConfig& config, int level);
  // Shortest decimal text of a float / of an int, in the C locale.
  static std::string FloatText(float value);
  static std::string IntText(long long value);
};
