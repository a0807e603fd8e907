// A sprite that walls and creatures do not hide: numbers, health bars, markers.
#include "unlit"
#pragma blend alpha
#pragma ignoreDepth

#ifndef VERTEX
void main() { oColor = Unlit(); }
#endif
