// What sprites, text, particles and ribbons share.
#include "vertex"
#pragma twoSided
#pragma default _TintColor 1 1 1 1
#pragma default _ClipRect -1e9 -1e9 1e9 1e9

VARYING vec2 vWorld;
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _TintColor;

void main() {
  vec4 world = ToWorld() * vec4(aPosition, 1.0);
  vWorld = world.xy;
  vUv = aUv;
  vColor = aColor * _TintColor;
  gl_Position = uWorldToClip * world;
}
#else
uniform sampler2D uPicture;
// Left, bottom, right and top, in the world.
uniform vec4 _ClipRect;

// The colour, multiplied by its alpha.
vec4 Unlit() {
  vec2 inside = step(_ClipRect.xy, vWorld) * step(vWorld, _ClipRect.zw);
  return texture(uPicture, vUv) * vec4(vColor.rgb, 1.0) * (clamp(vColor.a, 0.0, 1.0) * inside.x * inside.y);
}
#endif
