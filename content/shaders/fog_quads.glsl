// Motes of glowing dust. Each quad's corners sit on its centre; the corner is in uv and a random direction in the
// normal. The field wraps around its object along z, so that it never ends however far the camera goes.
uniform vec4 _Color;
uniform float _Size, _Depth;

#ifdef VERTEX
void Displace() {
  vec3 seed = normalize(worldNormal);
  vec3 origin = worldPosition - localPosition;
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
