// Floors, walls and props: quiet, mottled like painted stone, and darker where they meet the floor.
#define SHADOW_LIFT 1.0
#include "lit"
#include "lightmap"
#pragma default _Mottle 0.2

#ifndef VERTEX
uniform float _Mottle;

void main() {
  vec3 normal = normalize(vNormal);
  vec2 plane = vWorld.xz + vWorld.y * vec2(0.83, 1.19);
  float blotches = texture(uNoise, plane * 0.011).r;
  float grain = texture(uNoise, mat2(0.8, 0.6, -0.6, 0.8) * plane * 0.11 + blotches * 0.03).g;
  vec3 albedo = vColorAndGlow.rgb * (1.0 + _Mottle * (blotches * 0.75 + Band(0.5, grain, 0.25) * 0.25 - 0.5));
  albedo *= albedo;

  float upright = 1.0 - max(normal.y, 0.0);
  float open = 1.0 - uContactShade * upright * (1.0 - smoothstep(0.0, 0.8, vWorld.y));
  // The tops of tall walls recede, so that the eye stays on the floor.
  open *= 1.0 - uContactShade * (1.0 - upright) * smoothstep(0.3, 2.6, vWorld.y);

  // Orange added to blue stone in blue light would come out pink. So a pool sees the stone with most of its hue taken
  // out, and drives the other light away.
  vec3 pools = PointLights(normal, 0.05);
  vec3 around = (AmbientLight(normal) + KeyLight(normal)) / (1.0 + 1.3 * Brightness(pools));
  vec3 lit = albedo * around + mix(albedo, vec3(Brightness(albedo)), 0.6) * pools;
  oColor = Present(lit * open * Lightmap(vWorld, vLocal));
}
#endif
