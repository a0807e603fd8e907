// What solid surfaces share: the vertex stage, the lights, and the way from light to a pixel.
#include "vertex"
#include "fog"
#pragma default _TintColor 1 1 1 1
#pragma default _FlashColor 1 1 1 1
// A colour washed over the surface by its own alpha, which effects fade out.
#pragma default _WashColor 1 1 1 0

VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vColorAndGlow;
VARYING vec3 vShadow;
VARYING vec3 vLocal;
#ifdef PICTURE_UV
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 _TintColor;
uniform float _Glow;

void main() {
  mat4 toWorld = ToWorld();
  vec4 world = toWorld * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vLocal = aPosition;
#ifdef PICTURE_UV
  vUv = aUv;
#endif
  vNormal = WorldNormal(toWorld, aNormal);
  vColorAndGlow = vec4(aColor.rgb * _TintColor.rgb, aJointAndGlow.y + _Glow);
  // Looked up a little off the surface, which would otherwise shadow itself in stripes.
  vec3 lifted = world.xyz + (vNormal * 1.6 + uToKey * SHADOW_LIFT) * uShadowTexel;
  vShadow = (uWorldToShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
  gl_Position = uWorldToClip * world;
}
#else
uniform sampler2D uNoise;
uniform highp sampler2DShadow uShadowMap;
// Pairs: position and 1 / range, then colour.
uniform vec4 uLights[2 * MAX_LIGHTS];
uniform int uLightCount;
uniform float _Flash;
uniform vec4 _FlashColor;
uniform vec4 _WashColor;

float Band(float edge, float value, float softness) { return smoothstep(edge - softness, edge + softness, value); }

float Unshadowed() {
  if (uShadowStrength <= 0.0) return 1.0;
  vec3 apart = vec3(0.6 / float(textureSize(uShadowMap, 0).x)) * vec3(1.0, 1.0, 0.0);
  float open = textureLod(uShadowMap, vShadow + apart, 0.0) + textureLod(uShadowMap, vShadow - apart, 0.0);
  return mix(1.0, open * 0.5, uShadowStrength);
}

// The key light in three bands: none, half and full.
vec3 KeyLight(vec3 normal) {
  float facing = dot(normal, uToKey);
  return uKeyColor * (0.5 * Band(0.08, facing, 0.04) + 0.5 * Band(0.55, facing, 0.04)) * Unshadowed();
}

vec3 AmbientLight(vec3 normal) { return mix(uGroundColor, uSkyColor.rgb, normal.y * 0.5 + 0.5); }

// `wrap` is how much of a light also reaches the faces that are turned away from it.
vec3 PointLights(vec3 normal, float wrap) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight = (uLights[2 * i].xyz - vWorld) * uLights[2 * i].w;
    float squared = dot(toLight, toLight);
    float reach = max(1.0 - squared, 0.0);
    float facing = clamp(dot(normal, toLight) * inversesqrt(squared + 1e-5) * 1.6 + 0.35, 0.0, 1.0);
    sum += uLights[2 * i + 1].rgb * (reach * reach / (1.0 + 3.0 * squared) * mix(facing, 1.0, wrap));
  }
  return sum;
}

// From linear light to the pixel: highlights roll off, then come the surface's own glow, the wash, the flash and the
// fog.
vec4 Present(vec3 lit) {
  vec3 shown = sqrt(lit);
  vec3 excess = max(shown - 0.75, 0.0);
  shown = (min(shown, 0.75) + excess / (1.0 + excess * 3.0)) * PivotTint(vWorld);
  float glow = vColorAndGlow.a;
  shown = mix(shown, vColorAndGlow.rgb * (1.0 + 0.1 * glow), min(glow, 1.0));
  shown = mix(shown, _WashColor.rgb, _WashColor.a);
  shown = mix(shown, _FlashColor.rgb, _Flash);
  float fog = Fog(vWorld);
  return vec4(mix(shown, uFogColor.rgb, fog), (glow * 0.5 + _Flash * 0.2) * (1.0 - fog));
}
#endif
