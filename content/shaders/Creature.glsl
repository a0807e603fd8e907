// Whatever moves or matters: brighter than the scenery, with a rim of light and, by _Outline (metres), a dark line.
#define SHADOW_LIFT 5.0
#include "lit"
#include "dissolve"
#pragma default _Outline 0.026
#pragma default _Rim 1
#pragma default _DissolveColor 1 0.6 0.2 1
// An alpha of 0 shows the figure in greys, for a hero or a look that is still locked.
#pragma default _GrayColor 1 1 1 1

#ifndef VERTEX
uniform float _Rim;
uniform vec4 _DissolveColor;
uniform vec4 _GrayColor;

void main() {
  float burning = Dissolve(uNoise, vLocal);
  vec3 normal = normalize(vNormal);
  vec3 albedo = vColorAndGlow.rgb * vColorAndGlow.rgb;

  // Half of the light's hue is taken out, so that a creature keeps its own colours in every place.
  vec3 light = AmbientLight(normal) + KeyLight(normal);
  light = mix(light, vec3(Brightness(light)), 0.5) * uCreatureBoost + PointLights(normal, 0.2) * 0.2;

  // The rim lies on the upper edge and on the side away from the key light, as if from a lamp behind.
  float grazing = 1.0 - abs(dot(normal, uViewForward));
  vec3 behind = normalize(uViewForward * vec3(1.0, 0.0, 1.0) - uToKey * vec3(1.0, 0.0, 1.0) + vec3(0.0, 0.7, 0.0));
  float rim = Band(0.58, grazing, 0.06) * Band(0.15, dot(normal, behind), 0.2) * _Rim;

  oColor = Present(albedo * light + uRimColor.rgb * (albedo * 0.9 + 0.14) * rim);
  oColor = mix(oColor, vec4(_DissolveColor.rgb, 1.0), burning);
  oColor.rgb = mix(vec3(Brightness(oColor.rgb) * 0.7) * _GrayColor.rgb, oColor.rgb, _GrayColor.a);
}
#endif
