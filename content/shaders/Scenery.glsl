// Floors, walls and props: quiet, mottled like painted stone, and darker where they meet the floor.
#define SHADOW_LIFT 1.0
#include "lit"
#pragma default _Mottle 0.2

#ifndef VERTEX
uniform float _Mottle;

void main() {
  vec3 normal = normalize(vNormal);
  vec2 plane = vWorld.xz + vWorld.y * vec2(0.83, 1.19);
  float blotches = texture(uNoise, plane * 0.011).r;
  float grain = texture(uNoise, mat2(0.8, 0.6, -0.6, 0.8) * plane * 0.075 + blotches * 0.03).g;
  vec3 albedo = vColorAndGlow.rgb * (1.0 + _Mottle * (blotches * 0.7 + Band(0.5, grain, 0.12) * 0.3 - 0.5));
  albedo *= albedo;

  float upright = 1.0 - max(normal.y, 0.0);
  float open = 1.0 - uContactShade * upright * (1.0 - smoothstep(0.0, 0.8, vWorld.y));
  // Firelight on blue stone would come out grey, so the pools see the stone with some of its hue taken out.
  vec3 underFire = mix(albedo, vec3(Brightness(albedo)), 0.55);
  vec3 lit = albedo * (AmbientLight(normal) + KeyLight(normal)) + underFire * PointLights(normal, 0.08);
  oColor = Present(lit * open);
}
#endif
