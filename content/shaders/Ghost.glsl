// A mesh as a shell of light that is brightest at its edges: afterimages, shields, spirits.
#include "vertex"
#pragma blend additive
#pragma skinOnly
#pragma default _TintColor 0.4 0.8 1 1

VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
  mat4 toWorld = ToWorld();
  vNormal = WorldNormal(toWorld, aNormal);
  gl_Position = uWorldToClip * toWorld * vec4(aPosition, 1.0);
}
#else
uniform vec4 _TintColor;

void main() {
  float grazing = 1.0 - abs(dot(normalize(vNormal), uViewForward));
  oColor = vec4(_TintColor.rgb, 0.5) * _TintColor.a * (0.25 + 0.75 * grazing * grazing);
}
#endif
