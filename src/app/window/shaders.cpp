/*
 * Holds the GLSL text of four vertex and fragment pairs, joined by matching out and in names. The
 * scene pair places, lights and fogs instanced meshes; the sky pair needs no vertex attributes, as
 * its corners come from gl_VertexID; the ribbon and UI pairs carry vertex colours through.
 * Attribute locations are fixed in the text, so the code setting up vertex arrays must use the
 * same numbers.
 */
#include "app/window/shaders.h"

namespace gfx::shaders {

// Per-instance attributes (model matrix, colour, uv transform) let one draw
// call cover every item sharing a mesh and texture.
const char* const kSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aUvTransform;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Inverse-transpose keeps normals right under non-uniform scale; it is
  // normalised here because a thin slab (a 2 mm pitch) makes it hundreds
  // long, past what the fragment shader's mediump floats can square.
  vNormal = normalize(transpose(inverse(mat3(model))) * aNormal);
  vWorld = world.xyz;
  vUv = aUv * aUvTransform.zw + aUvTransform.xy;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

// The normal is normalised again because interpolation between vertices shortens it. Ambient light
// follows its height: n.y of 1 takes the sky colour, -1 the ground colour and 0 an even mix. Fog
// covers unlit items too and stops at 60 percent.
const char* const kSceneFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uUnlit;
uniform float uAlphaCutoff;
uniform vec3 uTowardsSun;
uniform vec3 uSun;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  vec4 base = texture(uTexture, vUv) * vColor;
  if (base.a < uAlphaCutoff) discard;
  vec3 color = base.rgb;
  if (!uUnlit) {
    vec3 n = normalize(vNormal);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    color *= ambient + uSun * max(dot(n, uTowardsSun), 0.0);
  }
  float fog = 1.0 - exp(-uFogDensity * distance(vWorld, uCameraPos));
  fragColor = vec4(mix(color, uFogColor, fog * 0.6), base.a);
}
)";

// One full-screen triangle; the fragment shader rebuilds the view ray.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel at the near and far planes and subtracts, dividing each point by its own w
// first. Directions below the horizon take the horizon colour. The 0.6 power brings the zenith
// colour in early: an up of 0.1 already mixes in about 0.25 of it.
const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uTowardsSun;
out vec4 fragColor;
void main() {
  vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  float up = clamp(dir.y, 0.0, 1.0);
  vec3 color = mix(uHorizon, uZenith, pow(up, 0.6));
  float sun = max(dot(dir, uTowardsSun), 0.0);
  color += vec3(1.0, 0.9, 0.7) * (pow(sun, 400.0) + 0.15 * pow(sun, 12.0));
  fragColor = vec4(color, 1.0);
}
)";

const char* const kRibbonVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kRibbonFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Multiplies alpha as well as colour, so a texel that is white with coverage in alpha shows the
// vertex colour, faded by that coverage.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace gfx::shaders
