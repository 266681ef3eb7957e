#pragma once

#include <string>

// Stand-in for the localisation (its own issue replaces this file): only what start-up uses.
class Language {
 public:
  // The preference that holds the chosen language type.
  static inline const std::string LanguageTag = "Language";
  // The keychain key prefix of the gem-pack purchase counts ("BuyGem1key" + pack index).
  static inline const std::string iosBuyGemCloudKey = "BuyGem1key";
  // 1 simplified Chinese, 2 traditional Chinese, 3 English.
  static inline int Type = 1;

  // Relabels the loaded records in the current language. The stand-in does nothing.
  static void ChangeTableLanguage();
};
