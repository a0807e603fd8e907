#include "engine/reflect/enum.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/object.h"

namespace engine {
namespace {

bool IsIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// "Gold" for "&data::Player::Gold"; empty for a cast number such as "(data::ItemType)22".
std::string LastIdentifier(std::string_view argument) {
  const auto first = std::find_if_not(argument.rbegin(), argument.rend(), IsIdentifierCharacter).base();
  const std::string name(first, argument.end());
  return name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) ? std::string() : name;
}

std::string_view WithoutSpaces(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<std::string> NamesInSignature(std::string_view signature) {
  // GCC writes "... Values = {a, b}]" and Clang "... Values = <a, b>]".
  constexpr std::string_view kLead = "Values = ";
  signature.remove_prefix(signature.find(kLead) + kLead.size() + 1);
  std::vector<std::string> names;
  size_t begin = 0;
  for (size_t at = 0, depth = 1; depth > 0; ++at) {
    const char c = signature.at(at);
    depth += c == '{' || c == '<' || c == '(';
    depth -= c == '}' || c == '>' || c == ')';
    if (depth == 0 || (depth == 1 && c == ',')) {
      names.push_back(LastIdentifier(signature.substr(begin, at - begin)));
      begin = at + 1;
    }
  }
  return names;
}

EnumInfo::EnumInfo(std::string_view signature, const std::type_info& type) : name(ClassNameOf(type)) {
  const std::vector<std::string> names = NamesInSignature(signature);
  const auto add = [&](int index) {
    const std::string& probed = names.at(index);
    if (!probed.empty() && !Parse(probed)) entries.push_back({probed, Probe(index)});
  };
  // In a narrow unsigned type the probes wrap around, so -1 is tried last and a name counts where it is first seen.
  for (int index = 1; index < kProbeCount; ++index) add(index);
  add(0);
  std::ranges::stable_sort(entries, {}, &Entry::number);
}

std::string EnumInfo::NameOf(int64_t number) const {
  const auto entry = std::ranges::find(entries, number, &Entry::number);
  return entry != entries.end() ? entry->name : std::to_string(number);
}

std::optional<int64_t> EnumInfo::Parse(std::string_view text) const {
  if (const size_t separator = text.find_first_of("|,"); separator != text.npos) {
    int64_t flags = 0;
    for (size_t begin = 0, end = 0; end != text.npos; begin = end + 1) {
      end = text.find_first_of("|,", begin);
      const std::optional<int64_t> flag = Parse(text.substr(begin, end - begin));
      if (!flag) return std::nullopt;
      flags |= *flag;
    }
    return flags;
  }
  text = WithoutSpaces(text);
  if (const auto entry = std::ranges::find(entries, text, &Entry::name); entry != entries.end()) return entry->number;
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace engine
