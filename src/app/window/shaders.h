// GLSL ES 3.00 sources for the scene, the sky, trails and the UI.
#pragma once

namespace gfx::shaders {

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kRibbonVertex;
extern const char* const kRibbonFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace gfx::shaders
