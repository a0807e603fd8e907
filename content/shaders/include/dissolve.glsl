#ifndef VERTEX
uniform float _Dissolve;

// Eats the surface away as _Dissolve goes to 1. Returns 1 on the burning edge.
float Dissolve(sampler2D noise, vec3 local) {
  if (_Dissolve <= 0.0) return 0.0;
  float left = texture(noise, local.xy * 0.13 + local.z * vec2(0.07, 0.11)).b - _Dissolve * 1.01;
  if (left < 0.0) discard;
  return step(left, 0.08);
}
#endif
