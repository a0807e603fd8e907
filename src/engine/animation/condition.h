#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An animator's named values. Numbers, flags and triggers are all kept as floats.
struct AnimatorParameter {
  std::string name;
  float initial = 0;
  bool isTrigger = false;
};

/// Terms joined by "&": "Hurt", "!Open", "Speed > 0", "time >= 0.8". `time` is the state's normalised time.
class Condition {
 public:
  /// A bare name that `parameters` lacks is added to it as a trigger.
  Condition(std::string_view text, std::vector<AnimatorParameter>& parameters);

  bool Holds(const std::vector<float>& values, float stateTime) const;
  bool HasTrigger() const;
  void ConsumeTriggers(std::vector<float>& values) const;

 private:
  /// Holds when the value compares to `number` in one of the accepted ways.
  struct Term {
    static constexpr int kStateTime = -1;

    int parameter = kStateTime;
    float number = 0;
    bool less = false, equal = false, greater = false;
    bool consumes = false;
  };

  static Term ParseTerm(const std::string& text, std::vector<AnimatorParameter>& parameters);

  std::vector<Term> terms;
};

}  // namespace engine
