// A dark floor with a glowing grid that stands still in the world, or slides by at _Speed units a second.
uniform vec4 _Color, _EmissionColor;
uniform float _CellSize, _Speed;

vec4 Shade() {
  vec2 cell = (worldPosition.xz + vec2(0.0, time * _Speed)) / _CellSize;
  vec2 away = abs(fract(cell) - 0.5);
  // Cells too small for the screen melt into their average, or they would shimmer.
  vec2 pixel = fwidth(cell), drawn = max(pixel * 0.7, 0.012);
  vec2 lines = clamp((drawn - away) / pixel + 0.5, 0.0, 1.0) * 0.012 / drawn;
  lines = mix(lines, vec2(0.024), clamp(pixel * 2.0 - 0.5, 0.0, 1.0));
  return vec4(_Color.rgb * tint.rgb + _EmissionColor.rgb * max(lines.x, lines.y), _Color.a * tint.a);
}
