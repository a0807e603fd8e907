// A sprite without its colours, for what is locked or spent.
#include "unlit"
#pragma blend alpha
#pragma default _GrayColor 1 1 1 1

#ifndef VERTEX
uniform vec4 _GrayColor;

void main() {
  vec4 color = Unlit();
  oColor = vec4(Brightness(color.rgb) * _GrayColor.rgb, color.a);
}
#endif
