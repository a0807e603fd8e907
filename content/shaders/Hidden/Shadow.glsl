// Depth alone, as the key light sees it.
#include "vertex"

#ifdef VERTEX
uniform float _Dissolve;

void main() { gl_Position = _Dissolve > 0.5 ? vec4(2.0, 2.0, 2.0, 1.0) : uWorldToClip * ToWorld() * vec4(aPosition, 1.0); }
#else
void main() { oColor = vec4(0.0); }
#endif
