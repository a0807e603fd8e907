// A picture laid on scenery, such as the crest sewn on a banner: the sprite's own colours, lit as the cloth or stone
// around it, and cut out along the sprite's edge.
#define SHADOW_LIFT 1.0
#define PICTURE_UV
#include "lit"
#pragma twoSided

#ifndef VERTEX
uniform sampler2D _MainTex;

void main() {
  vec4 picture = texture(_MainTex, vUv);
  if (picture.a < 0.5) discard;
  vec3 normal = normalize(vNormal);
  // The atlas holds its colours multiplied by their alpha.
  vec3 albedo = picture.rgb / picture.a * vColorAndGlow.rgb;
  albedo *= albedo;
  vec3 light = AmbientLight(normal) + KeyLight(normal) + PointLights(normal, 0.05);
  oColor = Present(albedo * light);
}
#endif
