/*
 * Keeps one process-wide set of callbacks that widgets call for sounds and picture sizes. Setters
 * replace a callback, and calls made without one do nothing or answer nullopt.
 */
#include "engine/ui/UiServices.h"


namespace engine::ui {
namespace {
struct Hooks {
  UiServices::SoundPlayer sound;
  UiServices::SpriteSize sprite;
  UiServices::TextureSize texture;
};
// The static local is built on first use, so a setter may run during another file's static
// initialisation.
Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}
}  // namespace

void UiServices::SetSoundPlayer(SoundPlayer player) { TheHooks().sound = std::move(player); }
void UiServices::SetSpriteSizeLookup(SpriteSize lookup) { TheHooks().sprite = std::move(lookup); }
void UiServices::SetTextureSizeLookup(TextureSize lookup) {
  TheHooks().texture = std::move(lookup);
}
void UiServices::Reset() { TheHooks() = Hooks{}; }

void UiServices::PlaySound(const std::string& name, float volume, float pitch) {
  if (TheHooks().sound && !name.empty()) TheHooks().sound(name, volume, pitch);
}

std::optional<Vector2> UiServices::SizeOfSprite(const std::string& atlas,
                                                const std::string& sprite) {
  // An unset hook and an empty sprite name both give nullopt; an empty atlas name still reaches
  // the hook.
  if (!TheHooks().sprite || sprite.empty()) return std::nullopt;
  return TheHooks().sprite(atlas, sprite);
}

std::optional<Vector2> UiServices::SizeOfTexture(const std::string& texture) {
  if (!TheHooks().texture || texture.empty()) return std::nullopt;
  return TheHooks().texture(texture);
}

}  // namespace engine::ui
