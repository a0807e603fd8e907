// The inside of a swollen copy of the mesh.
#include "vertex"
#include "fog"
#include "dissolve"
#pragma default _OutlineColor 0.05 0.035 0.07 1

VARYING vec3 vWorld;
VARYING vec3 vLocal;
VARYING vec3 vColor;

#ifdef VERTEX
uniform float _Outline;
uniform vec4 _OutlineColor;

void main() {
  mat4 toWorld = ToWorld();
  vWorld = (toWorld * vec4(aPosition, 1.0)).xyz;
  vLocal = aPosition;
  vColor = _OutlineColor.rgb + aColor.rgb * 0.08;

  // In a close-up the line stops growing at a few pixels.
  vec3 clipUp = vec3(uWorldToClip[0].y, uWorldToClip[1].y, uWorldToClip[2].y);
  float width = min(_Outline, _Outline * 0.3 * (uWorldToClip * vec4(vWorld, 1.0)).w / length(clipUp));
  // Flattened toward the picture and set back, the line is even and leaves small details such as eyes alone.
  vec3 outward = WorldNormal(toWorld, aOutward);
  outward -= uViewForward * dot(outward, uViewForward);
  outward /= max(length(outward), 0.5);
  gl_Position = uWorldToClip * vec4(vWorld + (outward + uViewForward * 2.5) * width, 1.0);
}
#else
uniform sampler2D uNoise;

void main() {
  Dissolve(uNoise, vLocal);
  oColor = vec4(mix(vColor, uFogColor.rgb, Fog(vWorld)), 0.0);
}
#endif
