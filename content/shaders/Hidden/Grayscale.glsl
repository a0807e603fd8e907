// Drains the picture's colour as _Blend goes from 0 to 1.
#include "screen"

#ifndef VERTEX
uniform float _Blend;

void main() {
  vec4 color = Pixel();
  oColor = vec4(mix(color.rgb, vec3(Brightness(color.rgb)), clamp(_Blend, 0.0, 1.0)), color.a);
}
#endif
