// A grey picture whose colour comes back in a circle that grows from the middle as _Blend goes from -1 to 1.
#include "screen"

#ifndef VERTEX
uniform float _Blend;

void main() {
  const float kEdge = 0.15;
  vec4 color = Pixel();
  float fromMiddle = length((vUv * 2.0 - 1.0) * uScreenSize) / length(uScreenSize);
  float radius = (_Blend * 0.5 + 0.5) * (1.0 + kEdge);
  oColor = vec4(mix(color.rgb, vec3(Brightness(color.rgb)), smoothstep(radius - kEdge, radius, fromMiddle)), color.a);
}
#endif
