// Motes of glowing dust. The vertex shader makes each mote's six corners from the vertex's number alone: its place in
// the box of half-size `_Extent`, its brightness and its phase come from its own number, so the field holds no
// vertices at all. The field wraps around its object along z, so that it never ends however far the camera goes.
uniform vec4 _Color;
uniform vec4 _Extent;
uniform float _Size, _Depth;

#ifdef VERTEX
// A well-mixed number from a whole number: the same on every machine.
uint Scramble(uint value) {
  value ^= value >> 16;
  value *= 0x7FEB352Du;
  value ^= value >> 15;
  value *= 0x846CA68Bu;
  value ^= value >> 16;
  return value;
}

// From 0 up to but without 1, the `draw`th of those of this mote.
float Chance(uint mote, uint draw) { return float(Scramble(mote * 8u + draw) >> 8) / 16777216.0; }

void Displace() {
  const vec2 kCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 0.0), vec2(1.0, 1.0),
                                   vec2(0.0, 1.0));
  uint mote = uint(gl_VertexID) / 6u;
  uv = kCorners[uint(gl_VertexID) % 6u];
  vec3 centre = (vec3(Chance(mote, 0u), Chance(mote, 1u), Chance(mote, 2u)) * 2.0 - 1.0) * _Extent.xyz;
  vec3 seed = vec3(Chance(mote, 3u), Chance(mote, 4u), Chance(mote, 5u)) * 2.0 - 1.0;
  seed = dot(seed, seed) < 1e-4 ? vec3(0.0, 1.0, 0.0) : normalize(seed);
  tint.rgb *= mix(0.4, 1.0, Chance(mote, 6u));
  worldNormal = seed;
  // The corners come without a place, so the object's own place is where they start from.
  vec3 origin = worldPosition;
  localPosition = centre;
  worldPosition = origin + centre;

  float half_depth = _Depth * 0.5;
  worldPosition.z = origin.z + mod(localPosition.z - origin.z + half_depth, _Depth) - half_depth;
  float phase = (seed.x + seed.y * 2.0 + seed.z * 3.0) * 3.14159;
  worldPosition += vec3(sin(time * 0.31 + phase) * 1.6, sin(time * 0.53 + phase * 1.7) * 0.8,
                        cos(time * 0.23 + phase * 0.7) * 1.6);
  vec3 forward = view.forward.xyz;
  vec3 right = normalize(cross(vec3(0.0, 1.0, 0.0), forward));
  vec3 up = cross(forward, right);
  float twinkle = 0.75 + 0.25 * sin(time * 2.1 + phase * 5.0);
  worldPosition += (right * (uv.x - 0.5) + up * (uv.y - 0.5)) * _Size * 2.0 * twinkle;
}
#else
vec4 Shade() {
  vec2 corner = uv * 2.0 - 1.0;
  float dot_shape = max(1.0 - dot(corner, corner), 0.0);
  float near = clamp((shine.z - 2.0) / 6.0, 0.0, 1.0);
  return vec4(_Color.rgb * tint.rgb, _Color.a * tint.a * dot_shape * dot_shape * near);
}
#endif
