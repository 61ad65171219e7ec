// Everything in a DrawList. Each shape is a rounded box; a plain triangle is one that lies wholly inside its box.
#ifdef VERTEX
uniform vec2 screenSize;
// Scales (xy) and moves (zw) the coordinates into the part of the texture that was sent, as a backdrop's middle.
uniform vec4 uvWindow;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inBox;
layout(location = 4) in vec4 inRadii;
layout(location = 5) in vec4 inEdge;
out vec4 color, place;
flat out vec4 radii, edge;
flat out vec2 halfSize;

void main() {
  color = inColor;
  place = vec4(inUv * uvWindow.xy + uvWindow.zw, inBox.xy);
  halfSize = inBox.zw;
  radii = inRadii;
  edge = inEdge;
  gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;
in vec4 color, place;
flat in vec4 radii, edge;
flat in vec2 halfSize;
out vec4 result;

void main() {
  vec2 row = place.w > 0.0 ? radii.zw : radii.xy;
  float radius = place.z > 0.0 ? row.y : row.x;
  vec2 corner = abs(place.zw) - halfSize + radius;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
  vec2 cover = smoothstep(0.0, 1.0, 0.5 - vec2(outside, outside + edge.y) * edge.x);
  // Plain paint (`edge.z` 0) ignores the texture, so one program, and one compiled variant for each kind of texture,
  // serves it and pictures alike. Leaning towards the larger of two mipmaps keeps icons crisp.
  result = color * (cover.x - cover.y) * mix(vec4(1.0), texture(_MainTex, place.xy, -0.4), edge.z);
}
#endif
