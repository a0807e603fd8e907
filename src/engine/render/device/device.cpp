#include "engine/render/device/device.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <random>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace engine::gl {
namespace {

Texture MakeNoise() {
  constexpr int kSize = 64;
  std::minstd_rand random;
  const auto next = [&] { return static_cast<uint8_t>(random() >> 12); };
  std::vector<Pixel> pixels(kSize * kSize);
  for (Pixel& pixel : pixels) pixel = {next(), next(), next(), 255};
  Texture noise(kSize, kSize, std::move(pixels));
  noise.sampling.repeat = true;
  return noise;
}

/// A target's alpha says how much each pixel glows: what is laid over it dims the glow, and added light adds to it.
void ApplyState(const Shader& shader, Pipeline& pipeline) {
  pipeline.Enable(Pipeline::Switch::Blend, shader.blend != Shader::Blend::Solid);
  pipeline.BlendAdding(shader.blend == Shader::Blend::Additive);
  pipeline.Enable(Pipeline::Switch::DepthTest, shader.testsDepth);
  pipeline.DepthMask(shader.blend == Shader::Blend::Solid);
  pipeline.Enable(Pipeline::Switch::CullFace, !shader.twoSided);
  pipeline.CullFace(GL_BACK);
}

bool IsMirrored(const MeshDraw& draw) {
  return glm::determinant(glm::mat3(draw.pose.empty() ? draw.toWorld : draw.pose.front())) < 0;
}

}  // namespace

Device::Device()
    : outline(Material::Default("Hidden/Outline")), shadow(Material::Default("Hidden/Shadow")), noise(MakeNoise()) {}

void Device::BeginPicture() {
  statistics = {};
  pipeline.Forget();
  lastUse = {};
  uploads.Age();
  uploads.Bind(noise, kNoiseUnit);
  glDepthFunc(GL_LEQUAL);
}

void Device::BeginPass(const Pass& pass) {
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, passBuffer);
  glBufferData(GL_UNIFORM_BUFFER, sizeof pass, &pass, GL_STREAM_DRAW);
}

void Device::Clear(std::optional<Color> color) {
  if (color) glClearColor(color->r, color->g, color->b, 0);
  pipeline.DepthMask(true);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::DrawMesh(const MeshDraw& draw, bool outlined) {
  const Program& program = UseForMesh(draw.material->GetShader(), draw);
  if (program.lights >= 0) SupplyLights(program, draw.bounds);
  uploads.Bind(white, kPictureUnit);
  uploads.Bind(*draw.mesh, outlined);
  if (draw.material->GetShader().skinOnly) DrawDepthAlone(*draw.mesh);
  DrawTriangles(0, draw.mesh->IndexCount());
}

void Device::SupplyLights(const Program& program, const Bounds& bounds) {
  NearestLights::Packed packed;
  const int count = nearestLights.Choose(bounds, packed);
  glUniform4fv(program.lights, 2 * kMaxLights, glm::value_ptr(packed[0]));
  glUniform1i(program.lightCount, count);
}

void Device::DrawDepthAlone(const Mesh& mesh) {
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  pipeline.DepthMask(true);
  DrawTriangles(0, mesh.IndexCount());
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Device::DrawOutline(const MeshDraw& draw) {
  UseForMesh(outline->GetShader(), draw);
  pipeline.CullFace(GL_FRONT);
  uploads.Bind(*draw.mesh, true);
  DrawTriangles(0, draw.mesh->IndexCount());
}

void Device::DrawShadow(const MeshDraw& draw, bool outlined) {
  UseForMesh(shadow->GetShader(), draw);
  uploads.Bind(*draw.mesh, outlined);
  DrawTriangles(0, draw.castingIndices.value_or(draw.mesh->IndexCount()));
}

// Along each pixel's ray, a front face of a volume that lies before the drawn surface counts one up and a back face one
// down, so the count is not zero exactly where the surface lies inside a volume. The shade clears the counts that it
// reads, so the next camera starts from zero.
void Device::DrawShadowVolumes(std::span<const MeshDraw> volumes, const Material& shade) {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0, 0xff);
  glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR_WRAP);
  glStencilOpSeparate(GL_BACK, GL_KEEP, GL_KEEP, GL_DECR_WRAP);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  for (const MeshDraw& volume : volumes) {
    UseForMesh(volume.material->GetShader(), volume);
    pipeline.DepthMask(false);
    pipeline.Enable(Pipeline::Switch::CullFace, false);
    uploads.Bind(*volume.mesh, false);
    DrawTriangles(0, volume.mesh->IndexCount());
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  glStencilFunc(GL_NOTEQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_ZERO, GL_ZERO);
  const Shader& shader = shade.GetShader();
  Use(shader, {&shade, &ShaderValues::Global(), &shader.defaults}, false);
  glBindVertexArray(noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++statistics.drawCalls;
  ++statistics.triangles;
  glDisable(GL_STENCIL_TEST);
}

void Device::DrawRun(const DrawList::Blended& run) {
  if (run.clip) clipping.SetVector(clipRect, {run.clip->Min(), run.clip->Max()});
  const Shader& shader = run.material->GetShader();
  const Program& program = Use(
      shader,
      {run.clip ? &clipping : nullptr, run.values.get(), run.material.get(), &ShaderValues::Global(), &shader.defaults},
      false);
  glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, glm::value_ptr(Mat4{1}));
  pipeline.Enable(Pipeline::Switch::CullFace, false);
  uploads.Bind(run.texture ? *run.texture : white, kPictureUnit);
  run.kept ? uploads.Bind(run.kept) : uploads.BindStream();
  DrawTriangles(run.firstIndex, run.indexCount);
}

void Device::DrawScreen(const Material& material, const Target& picture, const Target& destination) {
  destination.Bind();
  const Shader& shader = material.GetShader();
  Use(shader, {&material, &ShaderValues::Global(), &shader.defaults}, false);
  BindImage(kPictureUnit, picture.Picture());
  glBindVertexArray(noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++statistics.drawCalls;
  ++statistics.triangles;
}

Program& Device::UseForMesh(const Shader& shader, const MeshDraw& draw) {
  Program& program = Use(shader,
                         {draw.values.get(), draw.material.get(), &ShaderValues::Global(),
                          &draw.material->GetShader().defaults, &shader.defaults},
                         !draw.pose.empty());
  glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, glm::value_ptr(draw.toWorld));
  if (!draw.pose.empty()) {
    const int count = std::min<int>(draw.pose.size(), Mesh::kMaxJoints);
    glUniformMatrix4fv(program.pose, count, GL_FALSE, glm::value_ptr(draw.pose.front()));
  }
  pipeline.FrontFace(IsMirrored(draw) ? GL_CCW : GL_CW);
  return program;
}

Program& Device::Use(const Shader& shader, ValueSources sources, bool skinned) {
  SourceStamps stamps{};
  if (sources.size() == 0 || sources.size() > stamps.of.size())
    throw std::logic_error("A draw takes its values from one to five sources");
  std::ranges::transform(sources, stamps.of.begin(),
                         [](const ShaderValues* values) { return values ? values->Stamp() : 0; });
  const int variant = 2 * shader.id + skinned + 1;
  const bool repeats = lastUse.variant == variant && lastUse.from == stamps;
  const uint32_t place = repeats ? lastUse.program : Compiled(shader, sources, stamps, skinned);
  Program& program = *programs[place];
  pipeline.UseProgram(program.Name());
  ApplyState(shader, pipeline);
  if (repeats) return program;
  if (program.suppliedFrom != stamps) SupplyVectors(program, sources, stamps);
  // Texture units are shared by all programs, so textures are bound again whenever another program or other sources
  // may have taken the units.
  for (const Program::Input& input : program.textures) SupplyTexture(input, sources);
  lastUse = {stamps, variant, place};
  return program;
}

// Draws that share a material often differ only in their first source, a renderer's own values: what the sources after
// it give is kept apart, and while their stamps stay the same only the first is read.
void Device::SupplyVectors(Program& program, ValueSources sources, const SourceStamps& stamps) {
  const std::span<const ShaderValues* const> all(sources.begin(), sources.size());
  SourceStamps after = stamps;
  after.of[0] = 0;
  if (program.fromLaterSourcesOf != after) {
    std::ranges::fill(program.fromLaterSources, Vec4{});
    // The first source that has a value gives it, so the last are laid down first and the earlier over them.
    for (size_t source = all.size() - 1; source > 0; --source) LayDown(program, all[source], program.fromLaterSources);
    program.fromLaterSourcesOf = after;
  }
  supplied.assign(program.fromLaterSources.begin(), program.fromLaterSources.end());
  LayDown(program, all.front(), supplied);
  for (size_t input = 0; input < supplied.size(); ++input) program.Set(input, supplied[input]);
  program.suppliedFrom = stamps;
}

// A program has about a dozen inputs and a source a few values, so the source's values are walked, not searched.
void Device::LayDown(const Program& program, const ShaderValues* source, std::vector<Vec4>& values) {
  if (!source) return;
  for (const auto& [name, value] : source->Vectors()) {
    if (const std::optional<size_t> input = program.InputOf(name)) values[*input] = value;
  }
}

// Asked for at every draw call, so the program is found by a number: the shader's id, and a bit for skinning and for
// each of its keywords that is on. Which keywords are on is worked out again only when a source has changed, and never
// for a shader that tests none, such as the shadow's.
uint32_t Device::Compiled(const Shader& shader, ValueSources sources, const SourceStamps& stamps, bool skinned) {
  const size_t place = 2 * static_cast<size_t>(shader.id) + skinned;
  if (place >= variants.size()) variants.resize(place + 1);
  Variant& chosen = variants[place];
  const bool sameKeywords = shader.keywordIds.empty() || chosen.from == stamps;
  if (chosen.shader == shader.id + 1 && sameKeywords) return chosen.program;
  uint64_t variant = skinned;
  for (size_t index = 0; index < shader.keywordIds.size(); ++index) {
    const auto turnsOn = [&](const ShaderValues* values) {
      return values && values->HasKeyword(shader.keywordIds[index]);
    };
    if (std::ranges::any_of(sources, turnsOn)) variant |= uint64_t{2} << index;
  }
  chosen = {stamps, shader.id + 1, Compiled(shader, variant)};
  return chosen.program;
}

uint32_t Device::Compiled(const Shader& shader, uint64_t variant) {
  const uint64_t key = uint64_t(shader.id) << 32 | variant;
  if (const auto found = programPlaces.find(key); found != programPlaces.end()) return found->second;
  std::vector<std::string> keywords;
  if (variant & 1) keywords.emplace_back("SKINNED");
  for (size_t index = 0; index < shader.keywords.size(); ++index) {
    if (variant & uint64_t{2} << index) keywords.push_back(shader.keywords[index]);
  }
  programs.push_back(std::make_unique<Program>(shader, keywords));
  pipeline.ForgetProgram();
  return programPlaces[key] = static_cast<uint32_t>(programs.size() - 1);
}

void Device::Precompile(const Shader& shader) {
  const bool skins = shader.source.find("SKINNED") != std::string::npos;
  for (size_t keyword = 0; keyword <= shader.keywords.size(); ++keyword) {
    const uint64_t keywordBit = keyword == 0 ? 0 : uint64_t{2} << (keyword - 1);
    Compiled(shader, keywordBit);
    if (skins) Compiled(shader, keywordBit | 1);
  }
}

void Device::SupplyTexture(const Program::Input& input, ValueSources sources) {
  const Texture* texture = nullptr;
  for (const ShaderValues* values : sources) {
    if (values && !texture) texture = values->FindTexture(input.id);
  }
  uploads.Bind(texture ? *texture : white, input.textureUnit);
}

void Device::DrawTriangles(size_t firstIndex, size_t indexCount) {
  const auto offset = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, offset);
  ++statistics.drawCalls;
  statistics.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace engine::gl
