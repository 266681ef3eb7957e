#pragma once

#include <functional>
#include <string>
#include <vector>

class GameData;

// The rules of the ad buff panel (GetAdBuffUI), free of widgets: what the panel shows for a boost
// type and the boost a watched video grants. Types: 1 double speed, 2 double gold, 3 hero attack.
namespace AdBuff {

struct View {
  bool known = false;          // types other than 1 to 3 change nothing on the panel
  std::string title;           // "" leaves the title "titleLabel" as it is
  std::string icon;            // the one icon shown under "info/info": "sudu", "jinbi" or "attack"
  std::string value;           // "info/info/Label"
  std::string buttonLabel;     // "" leaves "info/btn/Button/Label" as it is
};
View ViewFor(int type);
// The icons under "info/info", each shown only for its own type.
const std::vector<std::string>& Icons();

// The seconds one reward adds: 601 for type 1, 301 for types 2 and 3, 0 for any other.
float Seconds(int type);
// Adds the reward's seconds to the type's clock (a clock at 0 or below is set to them). Type 3
// then resets the heroes' attack through the hook below. False for an unknown type (no change).
bool Grant(GameData& data, int type);

// The battle's recomputation of the heroes' attributes after the attack boost changed; set by the
// battle controller (nothing until it is).
void SetHeroAttackReset(std::function<void()> reset);

}  // namespace AdBuff
