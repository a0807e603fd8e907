// A nine-texel bell curve along _Step, in five filtered reads.
#include "screen"

#ifndef VERTEX
uniform vec2 _Step;

vec4 Pair(float away) { return texture(uPicture, vUv + _Step * away) + texture(uPicture, vUv - _Step * away); }

void main() { oColor = texture(uPicture, vUv) * 0.227 + Pair(1.385) * 0.3162 + Pair(3.231) * 0.0703; }
#endif
