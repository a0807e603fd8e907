// Shrinks the picture and keeps what glows.
#include "screen"

#ifndef VERTEX
vec3 Glowing(vec2 offset) {
  vec4 color = texture(uPicture, vUv + offset * vec2(dFdx(vUv.x), dFdy(vUv.y)));
  return color.rgb * color.a;
}

void main() {
  const vec2 k = vec2(0.25, -0.25);
  oColor = vec4(Glowing(k.xx) + Glowing(k.xy) + Glowing(k.yx) + Glowing(k.yy), 0.0) * 0.25;
}
#endif
