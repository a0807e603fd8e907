#pragma keywords CUSTOM_FOG_ON

#ifndef VERTEX
// With CUSTOM_FOG_ON the game tints the world by its distance from a pivot, which is usually the player.
uniform vec3 _G_PivotPosition;
uniform float _G_Range;
uniform vec4 _G_ColorStart;
uniform vec4 _G_ColorEnd;

// How much of a point the fog hides: that around the picture's middle, and that which fills the depths.
float Fog(vec3 world) {
  float away = smoothstep(uFogRange.x, uFogRange.y, distance(world.xz, uFogCenter)) * uFogColor.a;
  float below = clamp((-world.y - 0.1) / uFogDepth, 0.0, 1.0) * step(0.001, uFogColor.a);
  return 1.0 - (1.0 - away) * (1.0 - below) * (1.0 - below);
}

vec3 PivotTint(vec3 world) {
#ifdef CUSTOM_FOG_ON
  if (_G_Range > 0.0) {
    return mix(_G_ColorStart.rgb, _G_ColorEnd.rgb, smoothstep(0.0, _G_Range, distance(world.xz, _G_PivotPosition.xz)));
  }
#endif
  return vec3(1.0);
}
#endif
