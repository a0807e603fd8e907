#include "pass"

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec3 aOutward;
layout(location = 5) in vec2 aJointAndGlow;

#ifdef SKINNED
uniform mat4 uPose[MAX_JOINTS];
mat4 ToWorld() { return uPose[int(aJointAndGlow.x)]; }
#else
uniform mat4 uToWorld;
mat4 ToWorld() { return uToWorld; }
#endif

// Keeps a normal upright on its face when the mesh is squashed.
vec3 WorldNormal(mat4 toWorld, vec3 normal) {
  mat3 axes = mat3(toWorld);
  vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  return normalize(axes * (normal / max(squaredScale, 1e-8)) + 1e-8);
}
#endif
