/*
 * Turns a Value into the text a reader sees, by a format given at run time. FormatAll copies plain
 * text and hands each placeholder to FillPlaceholder, which asks FormatValue for the argument and
 * pads the result. FormatValue takes a number apart into decimal digits, gets a style from a
 * letter or a pattern, and lets Styled scale, round and join the parts. With an empty format, or a
 * value that is no finite number, it gives the plain form instead. The separators come from one
 * shared culture, read at the moment of formatting.
 */
#include "engine/reflect/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/service.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// The marks are texts, not characters, because a no-break space takes two bytes in UTF-8.
struct Culture {
  std::string_view name, decimalMark, groupMark, percentSign;
};

// The first entry also serves before a culture is set and for names not found here.
constexpr Culture kCultures[] = {{"en-US", ".", ",", "%"},
                                 {"de-DE", ",", ".", "\u00A0%"},
                                 {"es-ES", ",", ".", "\u00A0%"},
                                 {"fr-FR", ",", "\u00A0", "\u00A0%"},
                                 {"pt-PT", ",", "\u00A0", "%"}};

struct CultureSetting : Service<CultureSetting> {
  Culture culture = kCultures[0];
};

const Culture& CurrentCulture() {
  return CultureSetting::Existing() ? CultureSetting::Existing()->culture : kCultures[0];
}

// How many significant digits are read from a real. A float 2.675 is stored as about 2.67499995;
// seven digits make that 2.675000 again, while nine would show the error.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kWidestField = 999;

/// A number as the digits that a reader sees. Rounding these, not the binary value, shows 2.675 as 2.68.
class Decimal {
 public:
  /// Nothing for a value that is no finite number.
  static std::optional<Decimal> From(const Value& value) {
    if (const int64_t* integer = value.TryGet<int64_t>()) return Decimal(std::to_string(*integer), 0);
    if (const float* single = value.TryGet<float>()) return FromReal(*single, kFloatDigits);
    if (const double* real = value.TryGet<double>()) return FromReal(*real, kDoubleDigits);
    return std::nullopt;
  }

  // Shifting the mark multiplies by 100 without arithmetic: the digits of 0.256 stay as they are
  // and read 25.6.
  void MakePercent() { point += 2; }

  /// Halves go away from zero.
  void RoundTo(int decimals) {
    // The deciding digit is read before the resize cuts it off. The cut may fall before the first
    // digit, as for 0.0006 at two decimals; DigitAt then yields '0' and the number becomes zero.
    const bool up = DigitAt(point + decimals) >= '5';
    digits.resize(std::max(0, point + decimals), '0');
    if (!up) return;
    auto digit = digits.rbegin();
    // The carry runs left through nines and may need a new first digit: 9.996 at two decimals
    // keeps 999, turns it to 000, then to 1000 with the mark one place later, which is 10.00.
    for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit != digits.rend()) {
      ++*digit;
    } else {
      digits.insert(0, "1");
      ++point;
    }
  }

  // Styled asks after rounding, so -0.004 at two decimals shows as 0.00 without a minus.
  std::string Sign() const { return negative && digits.find_first_not_of('0') != digits.npos ? "-" : ""; }

  std::string Whole(size_t leastDigits) const {
    std::string whole = Slice(0, point);
    whole.erase(0, whole.find_first_not_of('0'));
    return std::string(leastDigits - std::min(leastDigits, whole.size()), '0') + whole;
  }

  std::string Fraction(size_t leastDigits, int mostDigits) const {
    std::string fraction = Slice(point, point + mostDigits);
    while (fraction.size() > leastDigits && fraction.back() == '0') fraction.pop_back();
    return fraction;
  }

 private:
  Decimal(std::string_view integer, int exponent)
      : negative(integer.starts_with('-')),
        digits(integer.substr(negative)),
        point(static_cast<int>(digits.size()) + exponent) {}

  static std::optional<Decimal> FromReal(double real, int precision) {
    if (!std::isfinite(real)) return std::nullopt;
    // Scientific notation gives `precision` digits whatever the size of the number: 2.675 at seven
    // is "2.675000e+00", so the digits are 2675000, the exponent 0 - 6, and the mark stands after
    // 7 - 6 = 1 digit.
    const std::vector<std::string> parts = Text::Split(fmt::format("{:.{}e}", real, precision - 1), 'e');
    return Decimal(Text::Replace(parts[0], ".", ""), *Text::ParseInt(parts[1]) - (precision - 1));
  }

  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  std::string Slice(int first, int end) const {
    std::string slice;
    for (int index = first; index < end; ++index) slice += DigitAt(index);
    return slice;
  }

  // The order of these members matters: the constructor derives `digits` from `negative`, and
  // `point` from `digits`.
  bool negative;
  std::string digits;
  /// How many digits stand before the decimal mark; may lie outside them on either side.
  int point;
};

/// What a format asks for, whether it was a letter or a pattern.
struct NumberStyle {
  std::string prefix;
  std::string suffix;
  int leastWholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
  bool percent = false;
  bool showsDigits = true;
};

std::string Grouped(std::string whole) {
  // Working from the right keeps the positions further left valid, however many bytes the mark
  // has. 1234567 gets marks at 4 and then at 1; three digits or fewer get none.
  for (auto end = std::ssize(whole) - 3; end > 0; end -= 3) whole.insert(end, CurrentCulture().groupMark);
  return whole;
}

std::string Styled(Decimal number, const NumberStyle& style) {
  if (!style.showsDigits) return style.prefix + style.suffix;
  // Percent comes before rounding: 0.256 without decimals gives 26 this way, but 0 the other way
  // round.
  if (style.percent) number.MakePercent();
  number.RoundTo(style.mostDecimals);
  const std::string whole = number.Whole(style.leastWholeDigits);
  const std::string fraction = number.Fraction(style.leastDecimals, style.mostDecimals);
  // The sign goes before the prefix, so -5 by "$0" reads -$5.
  return fmt::format("{}{}{}{}{}{}", number.Sign(), style.prefix, style.grouped ? Grouped(whole) : whole,
                     fraction.empty() ? "" : CurrentCulture().decimalMark, fraction, style.suffix);
}

/// "0" is a digit that always shows, "#" one that shows when it counts; all else is text around the number.
NumberStyle PatternStyle(std::string_view pattern) {
  const size_t first = std::min(pattern.find_first_of("0#"), pattern.size());
  // A full stop right before the first digit place belongs to the number, so ".00" shows 0.5 as
  // .50.
  const size_t start = first > 0 && first < pattern.size() && pattern[first - 1] == '.' ? first - 1 : first;
  const size_t end = std::min(pattern.find_first_not_of("0#,.", start), pattern.size());
  const std::string_view digits = pattern.substr(start, end - start);
  const std::string_view whole = digits.substr(0, digits.find('.'));
  const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
  // Whole digits are forced from the first "0" on, commas not counted. "#,##0.0#" asks for at
  // least one whole digit, groups, and one or two decimals.
  const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
  // Without a "0" among the decimals rfind gives npos, and adding one wraps it to the wanted 0. A
  // percent sign in the pattern scales the number and stays in the text as written.
  return {.prefix = std::string(pattern.substr(0, start)),
          .suffix = std::string(pattern.substr(end)),
          .leastWholeDigits = static_cast<int>(std::ssize(padded) - std::ranges::count(padded, ',')),
          .leastDecimals = static_cast<int>(decimals.rfind('0') + 1),
          .mostDecimals = static_cast<int>(decimals.size()),
          .grouped = Text::Contains(whole, ","),
          .percent = Text::Contains(pattern, "%"),
          .showsDigits = !digits.empty()};
}

std::string PlainText(const Value& value) {
  const bool real = value.TryGet<float>() || value.TryGet<double>();
  return real ? Text::Replace(value.ToString(), ".", CurrentCulture().decimalMark) : value.ToString();
}

[[noreturn]] void ThrowMalformed(std::string_view format) {
  throw ValueError(fmt::format("Invalid format \"{}\"", format));
}

std::string Hexadecimal(int64_t number, int leastDigits) {
  // A Value has forgotten its width; the negative numbers that get shown this way are 32-bit hashes.
  const uint64_t bits = std::in_range<int32_t>(number) ? static_cast<uint32_t>(number) : static_cast<uint64_t>(number);
  return fmt::format("{:0{}x}", bits, leastDigits);
}

// The format must not be empty; FormatValue sees to that.
bool IsLetterFormat(std::string_view format) {
  return std::isalpha(static_cast<unsigned char>(format.front())) && format.size() <= 3 &&
         format.find_first_not_of("0123456789", 1) == format.npos;
}

std::string ByLetter(const Value& value, const Decimal& number, std::string_view format) {
  const std::optional<int> precision = Text::ParseInt(format.substr(1));
  NumberStyle style{.leastDecimals = precision.value_or(2), .mostDecimals = precision.value_or(2)};
  // The cases build on one another by falling through: P adds the percentage to N, which adds
  // grouping to F. These three show two decimals unless the format says otherwise.
  switch (std::toupper(format.front())) {
    case 'D':
      return Styled(number, {.leastWholeDigits = std::max(1, precision.value_or(1))});
    case 'P':
      style.percent = true;
      style.suffix = CurrentCulture().percentSign;
      [[fallthrough]];
    case 'N':
      style.grouped = true;
      [[fallthrough]];
    case 'F':
      return Styled(number, style);
    case 'G':
      return PlainText(value);
    case 'X': {
      const std::string digits = Hexadecimal(value.As<int64_t>(), precision.value_or(1));
      return format.front() == 'X' ? Text::ToUpper(digits) : digits;
    }
    default:
      ThrowMalformed(format);
  }
}

/// Fills in "index[,width][:format]"; a negative width aligns to the left.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const Value> arguments) {
  // The colon is looked for first, so that the comma in "0:#,##0" belongs to the format and is not
  // taken for a width.
  const std::string_view head = placeholder.substr(0, placeholder.find(':'));
  const size_t comma = head.find(',');
  const std::optional<int> index = Text::ParseInt(head.substr(0, comma));
  const std::optional<int> width = comma == head.npos ? 0 : Text::ParseInt(head.substr(comma + 1));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  // The bound also keeps the lowest int, whose absolute value does not fit, away from std::abs
  // below.
  if (!width || *width < -kWidestField || *width > kWidestField) return std::nullopt;

  const std::string text =
      FormatValue(arguments[*index], placeholder.substr(std::min(head.size() + 1, placeholder.size())));
  // Counted in characters, since a no-break space is more than one byte. A text wider than its
  // field is kept whole.
  const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(Text::CountCharacters(text))), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

void SetCulture(std::string_view name) {
  const auto found = std::ranges::find(kCultures, name, &Culture::name);
  CultureSetting::Instance().culture = found != std::end(kCultures) ? *found : kCultures[0];
}

std::string FormatValue(const Value& value, std::string_view format) {
  // Texts and flags ignore their format, as do NaN and the infinities, because no Decimal comes of
  // them.
  const std::optional<Decimal> number = format.empty() ? std::nullopt : Decimal::From(value);
  if (!number) return PlainText(value);
  return IsLetterFormat(format) ? ByLetter(value, *number, format) : Styled(*number, PatternStyle(format));
}

std::string FormatAll(std::string_view format, std::span<const Value> arguments) {
  std::string result;
  std::string_view rest = format;
  for (size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
    result += rest.substr(0, brace);
    rest.remove_prefix(brace);
    // Doubled braces must be tried before a placeholder: "{{0}}" becomes the text {0}.
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      result += rest.front();
      rest.remove_prefix(2);
      continue;
    }
    const size_t close = rest.find('}');
    // Position 0 means a lone closing brace, npos an opening one without its end.
    if (close == 0 || close == rest.npos) ThrowMalformed(format);
    const std::optional<std::string> filled = FillPlaceholder(rest.substr(1, close - 1), arguments);
    if (!filled) ThrowMalformed(format);
    result += *filled;
    rest.remove_prefix(close + 1);
  }
  result += rest;
  return result;
}

}  // namespace engine
