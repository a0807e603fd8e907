// The picture times the vertex colour, laid over what is behind it.
#include "unlit"
#pragma blend alpha

#ifndef VERTEX
void main() { oColor = Unlit(); }
#endif
