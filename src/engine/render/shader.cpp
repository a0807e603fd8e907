#include "engine/render/shader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/core/service.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using Words = std::vector<std::string>;

struct ShaderLibrary : Service<ShaderLibrary> {
  std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
};

/// Expands the `#include` lines of a shader's text and takes out its `#pragma` lines.
class ShaderReader {
 public:
  explicit ShaderReader(Shader& shader) : shader(shader) {}

  void Read(const std::string& text) {
    for (const std::string& line : Text::Split(text, '\n')) {
      if (line.starts_with("#include ")) {
        Include(Text::Replace(Text::SplitSkippingEmpty(line, ' ').at(1), "\"", ""));
      } else if (!line.starts_with("#pragma ")) {
        shader.source += line + '\n';
      } else if (!ApplyPragma(Text::SplitSkippingEmpty(line, ' '))) {
        throw std::runtime_error(fmt::format("Shader {} has the faulty line \"{}\"", shader.name, line));
      }
    }
  }

 private:
  void Include(const std::string& name) {
    // The name is noted before its text is read, so that files which include each other come to an
    // end, and a second include adds nothing.
    if (!included.insert(name).second) return;
    const std::optional<std::string> text = Content::Read("shaders/include/" + name + ".glsl");
    if (!text) throw std::runtime_error(fmt::format("Shader {} includes the missing \"{}\"", shader.name, name));
    Read(*text);
  }

  bool ApplyPragma(const Words& words) {
    const Words said(words.begin() + 1, words.end());
    if (said == Words{"blend", "alpha"}) {
      shader.blend = Shader::Blend::Alpha;
    } else if (said == Words{"blend", "additive"}) {
      shader.blend = Shader::Blend::Additive;
    } else if (said == Words{"twoSided"}) {
      shader.twoSided = true;
    } else if (said == Words{"skinOnly"}) {
      shader.skinOnly = true;
    } else if (said == Words{"shadowVolume"}) {
      shader.shadowVolume = true;
    } else if (said == Words{"ignoreDepth"}) {
      shader.testsDepth = false;
    } else if (said.size() > 1 && said[0] == "keywords") {
      shader.keywords.insert(shader.keywords.end(), said.begin() + 1, said.end());
      // Keywords add up over all such lines, included files' too, and the limit holds for the
      // total.
      return std::ssize(shader.keywords) <= Shader::kMaxKeywords;
    } else {
      // A default needs a name and at least one number.
      return said.size() > 2 && said[0] == "default" && SetDefault(said[1], std::span(said).subspan(2));
    }
    return true;
  }

  // Takes up to four numbers and leaves the rest at 0, so "1 0.5" gives (1, 0.5, 0, 0). A fifth,
  // or a word that is no number, makes the line faulty.
  bool SetDefault(const std::string& name, std::span<const std::string> numbers) {
    Vec4 value{};
    for (size_t index = 0; index < numbers.size(); ++index) {
      const std::optional<float> number = Text::ParseFloat(numbers[index]);
      if (!number || index >= 4) return false;
      value[index] = *number;
    }
    shader.defaults.SetVector(name, value);
    return true;
  }

  Shader& shader;
  std::set<std::string> included;
};

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  auto& shaders = ShaderLibrary::Instance().shaders;
  if (const auto known = shaders.find(name); known != shaders.end()) return known->second;
  const std::optional<std::string> text = Content::Read(fmt::format("shaders/{}.glsl", name));
  // A miss is not remembered, so the next call looks for the text again.
  if (!text) return nullptr;
  const auto shader =
      std::make_shared<Shader>(Shader{.name = std::string(name), .id = static_cast<int>(shaders.size()) + 1});
  ShaderReader(*shader).Read(*text);
  // Ids stand in the same order as the keywords, so one index serves both lists.
  std::ranges::transform(shader->keywords, std::back_inserter(shader->keywordIds),
                         [](const std::string& keyword) { return ShaderValues::Id(keyword); });
  return shaders[shader->name] = shader;
}

}  // namespace engine
