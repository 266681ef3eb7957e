#pragma once

namespace engine {
// Names "Camera" (depth, cullingMask, aspect), "Renderer", "TrailRenderer" and "ParticleRenderer"
// (materials as a list of shared material names, sortingOrder) for object templates. Safe to call
// more than once.
void RegisterRenderComponents();
}  // namespace engine
