// A painted picture of the light on the floor; middle grey leaves a surface as it is.
#pragma keywords CUSTOM_LIGHTMAP_ON LIGHTMAP_ON

#ifndef VERTEX
#if defined(CUSTOM_LIGHTMAP_ON) || defined(LIGHTMAP_ON)
uniform sampler2D _CustomLightmap;
// Where the picture's bottom left and top right corners lie on its texture.
uniform vec4 _LightmapCorners;
uniform vec4 _LightmapScaleOffset;
uniform vec3 _LightLocalPos;
uniform float _LightWidth;
uniform float _LightHeight;

vec3 Lightmap(vec3 world, vec3 local) {
#ifdef LIGHTMAP_ON
  vec2 at = local.xz * _LightmapScaleOffset.xy + _LightmapScaleOffset.zw;
#else
  vec2 at = (world.xz - _LightLocalPos.xz) / vec2(_LightWidth, _LightHeight) + 0.5;
#endif
  return 2.0 * texture(_CustomLightmap, mix(_LightmapCorners.xy, _LightmapCorners.zw, clamp(at, 0.0, 1.0))).rgb;
}
#else
vec3 Lightmap(vec3 world, vec3 local) { return vec3(1.0); }
#endif
#endif
