#include "engine/reflect/enum.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "engine/core/object.h"

namespace engine {
namespace {

// In ASCII, as the compiler spells names, and without a call into the locale for each character of a long signature.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

/// "Gold" for "&data::Player::Gold"; empty for a cast number such as "(data::ItemType)22".
std::string_view LastIdentifier(std::string_view argument) {
  size_t first = argument.size();
  while (first > 0 && IsIdentifierCharacter(argument[first - 1])) --first;
  const std::string_view name = argument.substr(first);
  return name.empty() || IsDigit(name.front()) ? std::string_view() : name;
}

/// What a character of a signature does to the list of its values.
enum class Mark : uint8_t { None, Open, Close, Comma };

constexpr std::array<Mark, 256> kSignatureMarks = [] {
  std::array<Mark, 256> marks{};
  for (const char c : {'{', '<', '('}) marks[static_cast<unsigned char>(c)] = Mark::Open;
  for (const char c : {'}', '>', ')'}) marks[static_cast<unsigned char>(c)] = Mark::Close;
  marks[','] = Mark::Comma;
  return marks;
}();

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
    // An enumeration's signature runs to thousands of characters, nearly all of them part of a name.
    while (at < signature.size() && kSignatureMarks[static_cast<unsigned char>(signature[at])] == Mark::None) ++at;
    if (at == signature.size()) throw std::out_of_range("a signature ends inside its values");
    const Mark mark = kSignatureMarks[static_cast<unsigned char>(signature[at])];
    depth += mark == Mark::Open;
    depth -= mark == Mark::Close;
    if (depth == 0 || (depth == 1 && mark == Mark::Comma)) {
      names.emplace_back(LastIdentifier(signature.substr(begin, at - begin)));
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
