// Adds the halos and darkens the picture's corners.
#include "screen"

#ifndef VERTEX
uniform sampler2D uGlow;
uniform float _Glow;
uniform float _Vignette;

void main() {
  vec3 color = Pixel().rgb;
  color += texture(uGlow, vUv).rgb * _Glow * (1.0 - 0.6 * color);
  vec2 fromMiddle = vUv * 2.0 - 1.0;
  color *= 1.0 - _Vignette * smoothstep(0.3, 1.9, dot(fromMiddle, fromMiddle));
  oColor = vec4(color, 0.0);
}
#endif
