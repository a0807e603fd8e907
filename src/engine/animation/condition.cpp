/*
 * Turns a text of terms joined by "&" into comparisons that can then be tested without reading the
 * text again. A term keeps which outcomes it accepts (less, equal, greater) and the index of its
 * parameter, so the list given to the constructor must keep its order afterwards. Testing changes
 * nothing; triggers are set back to 0 by a separate call.
 */
#include "engine/animation/condition.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kComparisons[] = {"<", "<=", "==", "!=", ">=", ">"};

}  // namespace

Condition::Condition(std::string_view text, std::vector<AnimatorParameter>& parameters) {
  std::istringstream stream{std::string(text)};
  for (std::string term; std::getline(stream, term, '&');) terms.push_back(ParseTerm(term, parameters));
}

bool Condition::Holds(const std::vector<float>& values, float stateTime) const {
  return std::ranges::all_of(terms, [&](const Term& term) {
    const float value = term.parameter == Term::kStateTime ? stateTime : values[term.parameter];
    // Exactly one outcome applies: "Speed >= 2" at 2 takes `equal`. NaN is neither less nor
    // greater, so it counts as equal.
    return value < term.number ? term.less : value > term.number ? term.greater : term.equal;
  });
}

bool Condition::HasTrigger() const { return std::ranges::any_of(terms, &Term::consumes); }

void Condition::ConsumeTriggers(std::vector<float>& values) const {
  for (const Term& term : terms) {
    if (term.consumes) values[term.parameter] = 0;
  }
}

Condition::Term Condition::ParseTerm(const std::string& text, std::vector<AnimatorParameter>& parameters) {
  Term term;
  std::string name, comparison;
  std::istringstream words(text);
  // A lone word fails the second read: "Hurt" becomes Hurt != 0 and "!Open" becomes Open == 0, as
  // `number` stays 0.
  const bool bare = !(words >> name >> comparison);
  const bool negated = bare && name.starts_with('!');
  if (bare) comparison = negated ? "==" : "!=";
  if (negated) name.erase(0, 1);
  const bool known = std::ranges::count(kComparisons, comparison) > 0;
  // A name may hold no comparison sign, so "Speed>0" without spaces is refused instead of becoming
  // a trigger of that name.
  if (name.empty() || name.find_first_of("<>=!") != name.npos || !known || (!bare && !(words >> term.number))) {
    throw std::invalid_argument("\"" + text + "\" is not of the form \"Speed > 0\"");
  }
  term.less = comparison[0] == '<' || comparison[0] == '!';
  term.greater = comparison[0] == '>' || comparison[0] == '!';
  // "!=" ends with "=" as well, hence the second test.
  term.equal = comparison.ends_with('=') && comparison[0] != '!';
  // The index stays kStateTime and `consumes` stays false, so ConsumeTriggers never indexes with
  // -1.
  if (name == "time") return term;

  auto parameter = std::ranges::find(parameters, name, &AnimatorParameter::name);
  if (parameter == parameters.end()) {
    if (!bare || negated) throw std::invalid_argument("unknown parameter \"" + name + "\"");
    // Added at the end, so indexes held by earlier terms stay right.
    parameter = parameters.insert(parameter, {.name = name, .isTrigger = true});
  }
  term.parameter = static_cast<int>(parameter - parameters.begin());
  term.consumes = parameter->isTrigger;
  return term;
}

}  // namespace engine
