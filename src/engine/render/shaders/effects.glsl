// A step of the bloom (BLOOM), and otherwise the last step, onto the screen.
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

#ifdef BLOOM
// The bloom's first step gathers what glows from the picture (amounts.w 1), the others blur it (0), spread by
// amounts.x. One program serves both: each program the rasteriser keeps holds about a megabyte.
vec3 Tap(vec2 offset) {
  vec4 pixel = texture(_MainTex, uv + offset * texel * amounts.x);
  // Alpha says how much a pixel glows. Squaring gives a white-hot core its hue back.
  vec3 glowing = pixel.rgb * pixel.rgb * pixel.a / max(max(pixel.r, pixel.g), max(pixel.b, 0.05));
  return amounts.w > 0.5 ? glowing : pixel.rgb;
}
#endif

#ifdef SMOOTH
float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

// Where the picture steps sharply, averages it along the edge, which turns the stairs of a slanting edge into ramps
// and leaves the edge itself as sharp as it was. The edge runs along a row where the brightness bends more from row
// to row than from column to column; so a thin line counts as an edge too, and stays whole. Smooth parts are left
// as they are. The rasteriser runs every branch, so this takes as few samples as it can.
vec3 Smoothed(vec3 centre) {
  ivec2 at = ivec2(gl_FragCoord.xy);
  vec3 north = texelFetch(_MainTex, at + ivec2(0, 1), 0).rgb, south = texelFetch(_MainTex, at - ivec2(0, 1), 0).rgb;
  vec3 east = texelFetch(_MainTex, at + ivec2(1, 0), 0).rgb, west = texelFetch(_MainTex, at - ivec2(1, 0), 0).rgb;
  float n = Brightness(north), s = Brightness(south), e = Brightness(east), w = Brightness(west);
  float middle = Brightness(centre);
  float darkest = min(middle, min(min(n, s), min(e, w)));
  float brightest = max(middle, max(max(n, s), max(e, w)));
  bool alongRow = abs(n + s - 2.0 * middle) >= abs(e + w - 2.0 * middle);
  vec3 averaged = ((alongRow ? east + west : north + south) + 2.0 * centre) * 0.25;
  return brightest - darkest >= max(0.06, brightest * 0.15) ? averaged : centre;
}
#endif

void main() {
#ifdef BLOOM
  result = vec4((Tap(vec2(-1, -1)) + Tap(vec2(1, -1)) + Tap(vec2(-1, 1)) + Tap(vec2(1, 1))) * 0.25, 1.0);
#else
  vec3 color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
#ifdef SMOOTH
  color = Smoothed(color);
#endif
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
