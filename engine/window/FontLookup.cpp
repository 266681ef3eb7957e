#include "engine/window/FontLookup.h"

#include <cstdlib>
#include <filesystem>

#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine::window {
namespace {

bool Readable(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string Match(const char* pattern) {
  std::string found;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (wanted == nullptr) return found;
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
    FcChar8* file = nullptr;
    FcLangSet* langs = nullptr;
    // A match without Chinese glyphs is no match: fontconfig falls back to any font.
    const bool chinese = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                         FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangDifferentLang;
    if (chinese && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      found = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(wanted);
  return found;
}

}  // namespace

std::string FindLabelFont() {
  if (const char* setting = std::getenv("QUESSEL_FONT"); setting != nullptr && *setting != '\0') {
    if (Readable(setting)) return setting;
    Log::Warning(std::string("QUESSEL_FONT names no readable font file: ") + setting);
  }
  if (FcInit() == FcFalse) return {};
  std::string found;
  for (const char* pattern : {"sans-serif:lang=zh-cn", ":lang=zh-cn"}) {
    if (std::string path = Match(pattern); Readable(path)) {
      found = std::move(path);
      break;
    }
  }
  FcFini();  // the font library keeps nothing of fontconfig: its caches can go
  return found;
}

}  // namespace engine::window
