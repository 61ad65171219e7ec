uniform vec4 _Color;

vec4 Shade() {
  // The eye looks through more of the lit air in the middle of the shaft than at its sides.
  float facing = max(dot(normalize(worldNormal), TowardsCamera()) * 1.25 - 0.25, 0.0);
  return _Color * tint * vec4(1.0, 1.0, 1.0, facing * facing * tint.a);
}
