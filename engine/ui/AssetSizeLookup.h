#pragma once

#include <functional>
#include <string>

namespace engine::ui {

// Points the sprite and texture size lookups of UiServices at the built-in resource store:
// `atlasPath` and `texturePath` turn a name as widgets hold it into the store's path (the game
// knows its folders). Sizes come from the atlas and texture entries of the manifests.
void UseResourceStoreSizes(std::function<std::string(const std::string& atlas)> atlasPath,
                           std::function<std::string(const std::string& texture)> texturePath);

}  // namespace engine::ui
