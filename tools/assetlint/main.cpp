// assetlint: checks the built-in assets before the game runs. Usage: assetlint ROOT [ROOT...]
// (the roots in search order, as the game searches them). Exits 1 when anything is wrong.

#include <cstdio>

#include "engine/anim/SpriteAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "tools/assetlint/AssetLint.h"
#ifdef QUESSEL_LINT_UI
#include "engine/ui/UiComponents.h"
#endif

int main(int argc, char** argv) {
  if (argc < 2 || std::string_view(argv[1]) == "--help") {
    std::fputs("usage: assetlint ROOT [ROOT...]\n"
               "  checks every template, scene and manifest under the asset roots, and every\n"
               "  asset and template node the linked code declares; exits 1 on a problem\n",
               argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  engine::Log::SetStderrEnabled(false);
  engine::RegisterAudioComponents();
  engine::RegisterAnimComponents();
#ifdef QUESSEL_LINT_UI
  engine::ui::RegisterComponents();
#endif
  std::vector<std::filesystem::path> roots(argv + 1, argv + argc);
  const assetlint::Report report = assetlint::Lint(roots);
  for (const assetlint::Problem& problem : report.problems) {
    std::fprintf(stderr, "assetlint: %s: %s\n", problem.file.c_str(), problem.text.c_str());
  }
  std::fprintf(stderr, "assetlint: %d files, %zu problems\n", report.files, report.problems.size());
  return report.Ok() ? 0 : 1;
}
