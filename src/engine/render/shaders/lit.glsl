uniform vec4 _Color, _EmissionColor, _RimColor;
uniform float _Gloss;

vec4 Shade() {
  vec4 base = _Color * tint * MainTexture();
  float grazing = 1.0 - abs(dot(Normal(), TowardsCamera()));
  vec3 lit = Lit(base.rgb, _Gloss) + _RimColor.rgb * _RimColor.a * grazing * grazing * grazing;
  return vec4(lit * max(1.0 - shine.x, 0.0) + tint.rgb * shine.x + _EmissionColor.rgb * shine.y, base.a);
}
