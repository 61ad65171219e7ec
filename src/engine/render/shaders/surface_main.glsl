// Comes after a material's shader, and calls its Displace and Shade.
#if defined(VERTEX) && defined(SKY)
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
  worldPosition = localPosition = worldNormal = (view.clipToWorld * gl_Position).xyz;
  tint = vec4(1.0);
  shine = vec3(0.0);
}
#elif defined(VERTEX)
uniform vec4 textureTransform;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inShine;
layout(location = 5) in mat3x4 inRows;
layout(location = 8) in vec4 inTint;

void main() {
  localPosition = inPosition;
  worldPosition = vec4(inPosition, 1.0) * inRows;
  // Cofactors carry the normal through uneven scales.
  vec3 x = inRows[0].xyz, y = inRows[1].xyz, z = inRows[2].xyz;
  worldNormal = inNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
  worldNormal = normalize(dot(x, cross(y, z)) < 0.0 ? -worldNormal : worldNormal);
  uv = inUv * textureTransform.xy + textureTransform.zw;
  tint = inColor * inTint;
  shine.xy = inShine;
#ifdef DISPLACED
  Displace();
#endif
  shine.z = dot(worldPosition - cameraPosition, view.forward.xyz);
  gl_Position = view.worldToClip * vec4(worldPosition, 1.0);
}
#else
uniform float fogShare;
out vec4 result;

void main() {
  vec4 color = max(Shade(), 0.0);
  color.a = min(color.a, 1.0);
#ifndef SKY
  float fog = clamp((shine.z - view.fogRange.x) * view.fogRange.y, 0.0, 1.0);
  fog *= (2.0 - fog) * view.fogColor.a * fogShare;
#endif
#if defined(ADDITIVE)
  color.rgb *= color.a * (1.0 - fog);
#elif !defined(SKY)
  color.rgb = mix(color.rgb, view.fogColor.rgb, fog);
#endif

  // The target holds nothing brighter than 1. The excess whitens the colour a little, and is kept as its glow.
  float peak = max(max(color.r, color.g), color.b);
  vec3 shown = mix(color.rgb / max(peak, 1.0), vec3(1.0), clamp((peak - 1.0) * 0.2, 0.0, 0.7));
  float glow = clamp((peak - 0.85) / 1.65, 0.0, 1.0);
  bool alphaIsGlow = view.screen.z > 0.5;
#if defined(TRANSPARENT)
  result = vec4(shown, 1.0) * color.a;
#elif defined(ADDITIVE)
  result = vec4(shown, alphaIsGlow ? glow : min(peak, 1.0) * 0.5);
#else
  // A trace of grain hides the steps in dark gradients.
  float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
  result = vec4(shown + grain / 260.0, alphaIsGlow ? glow : 1.0);
#endif
}
#endif
