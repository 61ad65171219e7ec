uniform vec4 _Zenith, _Horizon, _Ground, _Nebula, _Tint;
uniform float _Stars;

vec4 Shade() {
  vec3 direction = normalize(worldPosition);
  float haze = 1.0 / (1.0 + abs(direction.y) * (direction.y > 0.0 ? 4.0 : 9.0));
  haze *= haze;
  vec3 color = mix(direction.y > 0.0 ? _Zenith.rgb : _Ground.rgb, _Horizon.rgb, haze);

  // The sphere, laid flat around the way ahead with its angles kept, so that stars stay round.
  vec2 chart = direction.xy / (1.05 + direction.z);
  vec4 clouds = Clouds(chart * vec2(0.9, 1.5) + time * 0.002);
  float nebula = smoothstep(0.35, 1.0, clouds.r) * (0.4 + clouds.a) * (1.0 - haze);
  color += mix(_Nebula.rgb, _Horizon.rgb * 0.5, clouds.g * clouds.g) * nebula * sign(dot(_Nebula.rgb, vec3(1.0)));

  // Each cell of a grid holds a star, most of them too faint to see.
  vec2 grid = chart * 110.0;
  float chance = Hash(floor(grid));
  vec3 random = fract(chance * vec3(37.0, 211.0, 977.0));
  vec2 offset = fract(grid) - 0.2 - random.xy * 0.6;
  float star = max(1.0 - dot(offset, offset) * 45.0, 0.0);
  float twinkle = 0.6 + 0.8 * abs(fract(random.z + time * 0.2) - 0.5);
  float size = max(chance * 6.0 - 5.0, 0.0);
  color += vec3(0.8, 0.88, 1.0) * star * star * size * size * twinkle * _Stars * (1.0 - haze);
  return vec4(color + _Tint.rgb, 1.0);
}
