// Light: it is added to what is behind it, and _Glow gives it a halo.
#include "unlit"
#pragma blend additive
#pragma default _Glow 0.6

#ifndef VERTEX
uniform float _Glow;

void main() { oColor = Unlit() * vec4(1.0, 1.0, 1.0, _Glow); }
#endif
