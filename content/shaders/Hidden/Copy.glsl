#include "screen"

#ifndef VERTEX
void main() { oColor = Pixel(); }
#endif
