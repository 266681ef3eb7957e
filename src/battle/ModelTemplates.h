#pragma once

#include <functional>
#include <map>
#include <string>

// The unit model templates as the battle reads them without drawing them: a run with screens and
// one without take the same animation lengths from the same templates, so one seed gives one
// trace either way.
namespace ModelTemplates {

// The skeletal animations of a model asset ("m_130_modelpkg") with their lengths in seconds:
// those of the first skeletal-animation component of the template, depth first; empty for a
// model without one, an unknown asset or one that does not read.
std::map<std::string, float, std::less<>> SkeletalAnimations(const std::string& modelAsset);

}  // namespace ModelTemplates
