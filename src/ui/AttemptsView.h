#pragma once

#include <functional>
#include <string>
#include <string_view>

class UILogicBase;

// A stock of attempts that refills by one every 600 s up to 6 (GameData::RefillTimes on the stock
// and its stamp), as the boss challenge and the slime hunt lists show it: the count "n/6" and,
// while it is not full, the refill countdown with its caption.
namespace AttemptsView {

struct Attempts {
  std::string count;  // stock + "/6"
  bool refilling = false;
  int secondsLeft = 0;  // of the running 600 s
};
// Applies the refill to the stock and its stamp and says what to show.
Attempts Refill(int& times, int& addTime);

// Refills and shows the result on `screen`'s widgets at those paths; the countdown runs `again`
// at zero.
void Show(const UILogicBase& screen, std::string_view countPath, std::string_view clockPath,
          std::string_view captionPath, int& times, int& addTime, std::function<void()> again);

}  // namespace AttemptsView
