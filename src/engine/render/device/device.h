#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/device/nearest_lights.h"
#include "engine/render/device/pipeline.h"
#include "engine/render/device/program.h"
#include "engine/render/device/target.h"
#include "engine/render/device/uploads.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"

namespace engine::gl {

/// What all draw calls of one pass share, laid out as the block in content/shaders/include/pass.glsl.
struct Pass {
  Mat4 worldToClip{1};
  Mat4 worldToShadow{1};
  /// w: game time.
  Vec4 viewForward{};
  /// w: the strength of shadows.
  Vec4 toKey{};
  /// w: the creatures' boost.
  Vec4 keyColor{};
  Vec4 skyColor{};
  /// w: the contact shade.
  Vec4 groundColor{};
  Vec4 rimColor{};
  Vec4 fogColor{};
  /// The middle (x, z), and where the fog begins and is full.
  Vec4 fogCircle{};
  /// The screen's width and height, the fog's depth, the shadow map's texel in metres.
  Vec4 sizes{};
};

/// Issues draw calls into the target that is bound, and counts them.
class Device {
 public:
  /// The most point lights that shine on one mesh.
  static constexpr int kMaxLights = NearestLights::kMost;

  Device();

  void BeginPicture();
  void BeginPass(const Pass& pass);
  /// Clears the depth, and the colour if one is given.
  void Clear(std::optional<Color> color);
  void Stream(const DrawList& list) { uploads.Stream(list.Vertices(), list.Indices()); }
  void ForgetUploads() { uploads.Clear(); }
  /// Uploads it ahead of the picture that first draws it.
  void Upload(const Texture& texture) { uploads.Ready(texture, kUploadUnit); }
  void Upload(const Mesh& mesh, bool outlined) { uploads.Ready(mesh, outlined); }
  void BeginReadying() { uploads.BeginReadying(); }

  /// The pools of light that shine on the meshes drawn from now on.
  void SetLights(std::span<const LightPool> lights) { nearestLights.Reset(lights); }
  /// `outlined`: the mesh is drawn with an outline too, so its copy carries the outline's directions from the start.
  void DrawMesh(const MeshDraw& draw, bool outlined = false);
  void DrawOutline(const MeshDraw& draw);
  void DrawShadow(const MeshDraw& draw, bool outlined);
  /// Draws a run of the list that was streamed last, or of the kept batches that it names.
  void DrawRun(const DrawList::Blended& run);
  /// Shades with `shade` whatever drawn so far lies inside one of the volumes: a closed mesh that the eye never enters.
  void DrawShadowVolumes(std::span<const MeshDraw> volumes, const Material& shade);
  /// Fills `destination`; the material reads `picture` as uPicture.
  void DrawScreen(const Material& material, const Target& picture, const Target& destination);

  DrawStatistics Statistics() const {
    DrawStatistics picture = statistics;
    picture.meshesPacked = uploads.MeshesPacked();
    return picture;
  }
  /// Compiles the shader with none of its keywords and with each alone, also skinned where it can be, so that the
  /// pictures after start-up seldom wait for the compiler.
  void Precompile(const Shader& shader);

 private:
  /// In the order in which they are asked for a value; any may be null.
  using ValueSources = std::initializer_list<const ShaderValues*>;

  /// Which program a shader drawn with some sources takes.
  struct Variant {
    SourceStamps from{};
    /// The shader's id plus one; 0 while nothing has been chosen.
    int shader = 0;
    /// Its place in `programs`.
    uint32_t program = 0;
  };

  Program& Use(const Shader& shader, ValueSources sources, bool skinned);
  /// The place in `programs` of the program that the shader takes with these sources.
  uint32_t Compiled(const Shader& shader, ValueSources sources, const SourceStamps& stamps, bool skinned);
  /// The place in `programs` of the shader compiled with the variant's keywords.
  uint32_t Compiled(const Shader& shader, uint64_t variant);
  void SupplyTexture(const Program::Input& input, ValueSources sources);
  void SupplyVectors(Program& program, ValueSources sources, const SourceStamps& stamps);
  /// Writes what the source gives each of the program's inputs into `values`, by the input's place.
  static void LayDown(const Program& program, const ShaderValues* source, std::vector<Vec4>& values);
  Program& UseForMesh(const Shader& shader, const MeshDraw& draw);
  void SupplyLights(const Program& program, const Bounds& bounds);
  void DrawDepthAlone(const Mesh& mesh);
  void DrawTriangles(size_t firstIndex, size_t indexCount);

  Uploads uploads;
  Pipeline pipeline;
  /// Asked for at every outlined and every shadow-casting mesh.
  std::shared_ptr<Material> outline, shadow;
  std::vector<std::unique_ptr<Program>> programs;
  /// Places in `programs` by the shader's id and the variant's bits.
  std::unordered_map<uint64_t, uint32_t> programPlaces;
  /// By twice the shader's id, plus one when skinned.
  std::vector<Variant> variants;
  /// The last program put in use and what it was given: a draw that asks for the same variant with sources of the
  /// same stamps finds its values and textures in place. Forgotten at every picture, which may follow edits of
  /// textures.
  struct LastUse {
    SourceStamps from{};
    /// Its place in `variants` plus one; 0 for none.
    int variant = 0;
    uint32_t program = 0;
  } lastUse;
  Buffer passBuffer;
  VertexArray noVertices;
  Texture white{1, 1, Pixel{255, 255, 255, 255}};
  Texture noise;
  DrawStatistics statistics;
  /// A run's clip rectangle, ahead of all its other values.
  ShaderValues clipping;
  ShaderValues::NameId clipRect = ShaderValues::Id("_ClipRect");
  NearestLights nearestLights;
  /// Scratch for SupplyVectors, kept for its memory.
  std::vector<Vec4> supplied;
};

}  // namespace engine::gl
