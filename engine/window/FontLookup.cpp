/*
 * Turns an environment setting or a font family into a font file path, with an empty string for no
 * result. FindLabelFont and FindFallbackFont try their variable first and fall through to
 * fontconfig when it names no regular file. FindLabelFont and FindFontFamily put their fontconfig
 * work between FcInit and FcFini, so Match hands back a copied string, not a pointer into a
 * pattern. FindFallbackFont goes through FindFontFamily, which starts and ends fontconfig again
 * for each candidate tried.
 */
#include "engine/window/FontLookup.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fontconfig/fontconfig.h>

#include "engine/core/Log.h"

namespace engine::window {
namespace {

bool Readable(const std::string& path) {
  // The error_code overload makes a failed lookup count as false instead of throwing.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string Match(const char* pattern, bool chineseOnly = true) {
  std::string found;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (wanted == nullptr) return found;
  // Both substitutions must run before FcFontMatch, which expects a pattern already completed with
  // the configured rules and the defaults.
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
    FcChar8* file = nullptr;
    FcLangSet* langs = nullptr;
    // A match without Chinese glyphs is no match: fontconfig falls back to any font.
    const bool chinese = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                         FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangDifferentLang;
    if ((chinese || !chineseOnly) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      // The file string belongs to match, so it is copied before the pattern is destroyed.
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
  // The second pattern drops the sans-serif wish, so a Chinese font of another style still counts.
  for (const char* pattern : {"sans-serif:lang=zh-cn", ":lang=zh-cn"}) {
    if (std::string path = Match(pattern); Readable(path)) {
      found = std::move(path);
      break;
    }
  }
  FcFini();  // the font library keeps nothing of fontconfig: its caches can go
  return found;
}

std::string FindFontFamily(const std::string& family, const std::string& stem) {
  if (FcInit() == FcFalse) return {};
  // fontconfig answers its closest font for any family: only a match of the family asked for
  // counts.
  std::string path = Match((family + ":style=Regular").c_str(), false);
  bool named = false;
  if (Readable(path)) {
    // The family is read from face 0 of the file itself. A collection may name that face for
    // another region: asked for "Noto Sans CJK SC", a face called "Noto Sans CJK JP" still passes
    // through the stem "Noto Sans CJK".
    FcPattern* probe = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, nullptr);
    FcChar8* name = nullptr;
    named = probe != nullptr && FcPatternGetString(probe, FC_FAMILY, 0, &name) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(name)).find(stem.empty() ? family : stem) != std::string::npos;
    if (probe != nullptr) FcPatternDestroy(probe);
  }
  FcFini();
  return named ? path : std::string();
}

std::string FindFallbackFont(const std::string& labelFont) {
  if (const char* setting = std::getenv("QUESSEL_FALLBACK_FONT"); setting != nullptr && *setting != '\0') {
    if (Readable(setting)) return setting;
    Log::Warning(std::string("QUESSEL_FALLBACK_FONT names no readable font file: ") + setting);
  }
  const std::pair<const char*, const char*> candidates[] = {
      {"Noto Sans CJK SC", "Noto Sans CJK"}, {"WenQuanYi Micro Hei", "WenQuanYi"}, {"DejaVu Sans", "DejaVu"}};
  for (const auto& [family, stem] : candidates) {
    std::string path = FindFontFamily(family, stem);
    // Falling back to the label font's own file would add no glyphs, so that candidate is passed
    // over. The paths are compared as plain text.
    if (!path.empty() && path != labelFont) return path;
  }
  return {};
}

}  // namespace engine::window
