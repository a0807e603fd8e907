// The space that an object shades. It writes no colour: its faces count on the stencil, and what lies inside it is
// shaded afterwards.
#include "vertex"
#pragma shadowVolume
#pragma twoSided

#ifdef VERTEX
void main() { gl_Position = uWorldToClip * ToWorld() * vec4(aPosition, 1.0); }
#else
void main() { oColor = vec4(0.0); }
#endif
