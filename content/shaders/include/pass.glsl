// What all draw calls of one pass share; gl::Pass is its other half. Light colours are linear.
layout(std140) uniform Pass {
  mat4 uWorldToClip;
  mat4 uWorldToShadow;
  vec3 uViewForward;  float uTime;
  vec3 uToKey;        float uShadowStrength;
  vec3 uKeyColor;     float uCreatureBoost;
  vec4 uSkyColor;
  vec3 uGroundColor;  float uContactShade;
  vec4 uRimColor;
  vec4 uFogColor;
  vec2 uFogCenter;    vec2 uFogRange;
  vec2 uScreenSize;   float uFogDepth;  float uShadowTexel;
};

#ifndef VERTEX
// The alpha of a solid or added colour says how much it glows.
out vec4 oColor;

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
#endif
