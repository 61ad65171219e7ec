// What every material's shader can use. It comes before the shader's own text; docs/rendering.md shows how to write one.
layout(std140) uniform ViewpointBlock {
  mat4 worldToClip, clipToWorld;
  vec4 camera, forward, screen;
  vec4 towardsKey, key, fromAbove, fromBelow;
  vec4 fogColor, fogRange;
  vec4 lightPositions[4], lightColors[4];
} view;

#define time view.camera.w
#define cameraPosition view.camera.xyz

uniform sampler2D _MainTex, _Noise;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 worldPosition;  // For a sky: the direction of the pixel, of any length.
VARYING vec3 localPosition;
VARYING vec3 worldNormal;
VARYING vec2 uv;
VARYING vec4 tint;   // The vertex's colour times the renderer's.
VARYING vec3 shine;  // The vertex's glow and its share of the emission; the distance in front of the camera.

float Hash(vec2 point) {
  vec3 mixed = fract(point.xyx * vec3(0.1373, 0.1129, 0.1571));
  mixed += dot(mixed, mixed.zxy + 27.17);
  return fract((mixed.x + mixed.z) * mixed.y);
}

// Four kinds of soft cloud, from 0 to 1, that repeat with every unit.
vec4 Clouds(vec2 point) { return textureLod(_Noise, point, 0.0); }

#ifndef VERTEX
// The material's texture, not multiplied by alpha; white if it has none.
vec4 MainTexture() {
#ifdef TEXTURED
  vec4 texel = texture(_MainTex, uv);
  return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
#else
  return vec4(1.0);
#endif
}

vec3 Normal() { return normalize(gl_FrontFacing ? worldNormal : -worldNormal); }

vec3 TowardsCamera() { return view.forward.w > 0.5 ? -view.forward.xyz : normalize(cameraPosition - worldPosition); }

// A surface of this colour under the camera's lighting and the nearest lights. `gloss` runs from 0 to 1.
vec3 Lit(vec3 color, float gloss) {
  vec3 normal = Normal();
  // The key light wraps a little round the shape, which keeps its dark side readable.
  float keyShare = max(dot(normal, view.towardsKey.xyz) * 0.8 + 0.2, 0.0);
  vec3 light = mix(view.fromBelow.rgb, view.fromAbove.rgb, normal.y * 0.5 + 0.5) + view.key.rgb * keyShare;
#ifdef POINT_LIGHTS
  for (int i = 0; i < int(view.screen.w); ++i) {
    vec3 offset = view.lightPositions[i].xyz - worldPosition;
    float squared = dot(offset, offset);
    float reach = max(1.0 - squared * view.lightPositions[i].w, 0.0);
    light += view.lightColors[i].rgb * reach * reach * max(dot(normal, offset) * inversesqrt(squared + 1e-4), 0.0);
  }
#endif
  float highlight = max(dot(reflect(-TowardsCamera(), normal), view.towardsKey.xyz), 0.0);
  highlight /= highlight + (1.0 - highlight) * (4.0 + 24.0 * gloss);
  return color * light + view.key.rgb * highlight * highlight * gloss;
}
#endif
