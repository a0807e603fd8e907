// What full-screen passes share: one triangle that covers the target, and the picture so far.
#include "pass"
#pragma twoSided
#pragma ignoreDepth

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D uPicture;

vec4 Pixel() { return texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0); }
#endif
