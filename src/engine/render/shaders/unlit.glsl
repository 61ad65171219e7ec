uniform vec4 _Color, _EmissionColor;

vec4 Shade() {
  vec4 base = _Color * tint * MainTexture();
  return vec4(base.rgb * max(shine.x, 1.0) + _EmissionColor.rgb * shine.y, base.a);
}
