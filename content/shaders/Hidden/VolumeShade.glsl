// Darkens what lies inside a shadow volume, by as much as the key light's shadows darken the floor.
#include "screen"
#pragma blend alpha
#pragma default _ShadeColor 0.03 0.02 0.05 0.45

#ifndef VERTEX
uniform vec4 _ShadeColor;

void main() { oColor = vec4(_ShadeColor.rgb * _ShadeColor.a, _ShadeColor.a); }
#endif
