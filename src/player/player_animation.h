#pragma once

#include "engine/animation/animator.h"
#include "foundation/namespaces.h"

// What the code relies on in content/animators/Hero.json.
namespace player {

/// A higher layer covers a lower one. The lowest stands and runs.
namespace AnimatorLayer {
inline constexpr int kAction = 1;
inline constexpr int kDefence = 2;
inline constexpr int kHurt = 3;
inline constexpr int kHelpless = 4;
inline constexpr int kBlink = 5;
}  // namespace AnimatorLayer

/// The state that lets the lower layers through.
inline constexpr char kNoAnimation[] = "Null";

enum class Gait { Standing, Walking, Running };

inline void SetGait(Animator& animator, Gait gait) { animator.SetInteger("Speed", static_cast<int>(gait)); }

}  // namespace player
