// The steps of the bloom (GATHER, BLUR), and otherwise the last step, onto the screen.
#ifdef VERTEX
out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex, _SecondTex;
uniform vec2 texel;
uniform vec4 amounts;
in vec2 uv;
out vec4 result;

vec3 Tap(vec2 offset) {
#ifdef GATHER
  // Alpha says how much a pixel glows. Squaring gives a white-hot core its hue back.
  vec4 pixel = texture(_MainTex, uv + offset * texel);
  return pixel.rgb * pixel.rgb * pixel.a / max(max(pixel.r, pixel.g), max(pixel.b, 0.05));
#else
  return texture(_MainTex, uv + offset * texel * amounts.x).rgb;
#endif
}

void main() {
#if defined(GATHER) || defined(BLUR)
  result = vec4((Tap(vec2(-1, -1)) + Tap(vec2(1, -1)) + Tap(vec2(-1, 1)) + Tap(vec2(1, 1))) * 0.25, 1.0);
#else
  vec3 color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
#ifdef SPLIT
  vec2 outwards = uv * 2.0 - 1.0;
  vec2 split = outwards * dot(outwards, outwards) * 0.5 * amounts.y + vec2(amounts.z, 0.0);
  color.rb = vec2(texture(_MainTex, uv - split).r, texture(_MainTex, uv + split).b);
#endif
#ifdef GLOW
  // Laid on like a second projector, so that bright things keep their colour.
  color += (1.0 - color) * min(texture(_SecondTex, uv).rgb * amounts.x, 1.0);
#endif
  result = vec4(color, 1.0);
#endif
}
#endif
