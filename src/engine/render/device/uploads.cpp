/*
 * Brings the device's buffers and images up to date with their originals at the moment they are
 * bound. Bind and Ready for a mesh or a texture go through Update, which finds or makes the copy
 * on its shelf, binds it, and uploads only when the revisions differ. The uploads write to
 * whatever is bound, so binding has to come first. Age advances the picture count that each copy's
 * last use is measured against, and now and then empties the places of expired copies for reuse.
 */
#include "engine/render/device/uploads.h"

#include <algorithm>

#include "engine/render/device/packing.h"
#include "engine/render/kept_batches.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

// A copy last drawn at picture 100 is still within the limit at picture 700; looks fall on
// multiples of 30, so it goes at 720, unless something else keeps it.
constexpr uint64_t kPicturesKept = 600;
constexpr uint64_t kPicturesBetweenLooks = 30;

/// The locations in content/shaders/include/vertex.glsl.
enum Attribute { kPosition, kUv, kColor, kNormal, kOutward, kJointAndGlow };

// The layout records the buffer bound to GL_ARRAY_BUFFER at this call, so both the layout and its
// vertex buffer must be bound already. Byte types are normalized, so an unsigned 255 reaches the
// shader as 1.0; floats and half floats pass unchanged.
void Describe(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
  const bool normalized = type == GL_BYTE || type == GL_UNSIGNED_BYTE;
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, normalized, stride, reinterpret_cast<const void*>(offset));
}

void DescribeBatchVertex() {
  Describe(kPosition, 3, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, position));
  Describe(kUv, 2, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, uv));
  Describe(kColor, 4, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, color));
}

// The index buffer binding belongs to the bound vertex array, so the copy's layout must be bound
// before its indices are filled, or another layout would take them.
template <class T>
void Fill(GLenum kind, GLuint buffer, std::span<const T> data, GLenum usage) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, data.size_bytes(), data.data(), usage);
}

/// A coverage texture shows as premultiplied white, as a colour one with white pixels would.
void UploadCoverageRows(const Texture& texture, int first, int count) {
  // Rows here are one byte a pixel and tightly packed: at a width of 5, an alignment of 4 would
  // step 8 bytes to each next row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, GL_RED, GL_UNSIGNED_BYTE,
                  texture.Coverages().data() + static_cast<size_t>(first) * texture.Width());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// The device gets colour multiplied by alpha, so that filtering does not bleed the colour of clear pixels. The rows go
/// a block at a time, so that a whole page never needs a second copy in main memory.
void UploadRows(const Texture& texture, int first, int count) {
  if (texture.IsCoverage()) return UploadCoverageRows(texture, first, count);
  constexpr size_t kBlockBytes = size_t{1} << 20;
  // With four-byte pixels, a width of 1024 gives 256 rows a block. The inner max avoids dividing
  // by zero, and the outer one keeps the loop advancing when a single row exceeds the block.
  const int rowsPerBlock = std::max(1, static_cast<int>(kBlockBytes / (sizeof(Pixel) * std::max(texture.Width(), 1))));
  std::vector<Pixel> pixels;
  for (int row = first; row < first + count; row += rowsPerBlock) {
    const int rows = std::min(rowsPerBlock, first + count - row);
    const auto block = std::span(texture.Pixels()).subspan(row * texture.Width(), rows * texture.Width());
    // Premultiplying works on this scratch copy, so the texture's own pixels stay as they are.
    pixels.assign(block.begin(), block.end());
    Premultiply(pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texture.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
}

void Allocate(const Texture& texture) {
  if (texture.IsCoverage()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Green, blue and alpha all read the red channel, so a coverage of 128 samples as 128 in all
    // four, which is white already multiplied by its alpha.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  SetSampling(texture.sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR,
              texture.sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// Sends neighbouring changed rows together. With `since` 4 and row revisions 3, 5, 6, 4, one call
// uploads rows 1 and 2; the row that ends a run is known to be unchanged, so the outer step may
// pass over it.
void UploadChanges(const Texture& texture, uint64_t since) {
  if (since == 0) Allocate(texture);
  for (int row = 0; row < texture.Height(); ++row) {
    const int first = row;
    while (row < texture.Height() && texture.RowRevision(row) > since) ++row;
    if (row > first) UploadRows(texture, first, row - first);
  }
  if (texture.sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

// The slot is only a hint: its place may have been emptied and given to another original since,
// which the comparison of identities catches. The reference returned holds only until the shelf
// next grows.
template <class T>
template <class Original>
T& Uploads::Shelf<T>::For(const Original& original, uint64_t device) {
  const Identity::Slot& slot = original.DeviceSlot();
  if (slot.device == device && slot.index < places.size()) [[likely]] {
    if (std::optional<T>& place = places[slot.index]; place && place->id == original.Id()) return *place;
  }
  return Add(original, device);
}

template <class T>
template <class Original>
T& Uploads::Shelf<T>::Add(const Original& original, uint64_t device) {
  if (free.empty()) {
    free.push_back(static_cast<uint32_t>(places.size()));
    places.emplace_back();
  }
  Identity::Slot& slot = original.DeviceSlot();
  slot = {device, free.back()};
  free.pop_back();
  T& copy = places[slot.index].emplace();
  copy.id = original.Id();
  return copy;
}

// Places are emptied rather than erased, so the indices held in other originals' slots stay right.
template <class T>
void Uploads::Shelf<T>::DropIf(auto shouldGo) {
  for (size_t index = 0; index < places.size(); ++index) {
    if (std::optional<T>& place = places[index]; place && shouldGo(*place)) {
      place.reset();
      free.push_back(static_cast<uint32_t>(index));
    }
  }
}

Uploads::Uploads() {
  // Even with no data, this binds the stream's layout and vertex buffer, which the description
  // then records. Later calls to Stream need only replace the contents.
  Stream({}, {});
  DescribeBatchVertex();
}

// Every draw binds its mesh and texture, so the look-up is kept apart from the rare upload.
Uploads::Geometry& Uploads::Update(const Mesh& mesh, bool forOutline) {
  Geometry& copy = meshes.For(mesh, self.Value());
  glBindVertexArray(copy.layout);
  // A copy packed with outlines also serves draws without them, so only the lack of one forces
  // another upload.
  if (copy.revision != mesh.Revision() || (forOutline && !copy.hasOutline)) [[unlikely]] {
    Upload(copy, mesh, forOutline);
  }
  return copy;
}

Uploads::Picture& Uploads::Update(const Texture& texture, int unit) {
  Picture& copy = textures.For(texture, self.Value());
  BindImage(unit, copy.image);
  if (copy.revision != texture.Revision()) [[unlikely]]
    Upload(copy, texture);
  return copy;
}

void Uploads::Upload(Geometry& copy, const Mesh& mesh, bool forOutline) {
  // A mesh that no shared pointer holds leaves `original` empty, and its copy can then expire only
  // by going unused.
  if (copy.revision == 0 && !mesh.weak_from_this().expired()) copy.original = mesh.weak_from_this();
  ++meshesPacked;
  const GLenum usage = copy.revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  Fill<PackedVertex>(GL_ARRAY_BUFFER, copy.vertices, Pack(mesh, forOutline), usage);
  Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices(), usage);
  Describe(kPosition, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
  Describe(kUv, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
  Describe(kColor, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
  Describe(kNormal, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, normal));
  Describe(kOutward, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, outward));
  Describe(kJointAndGlow, 2, GL_HALF_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, jointAndGlow));
  copy.revision = mesh.Revision();
  copy.hasOutline = forOutline;
  // Without a weak pointer the end of the original could not be noticed, and a copy kept for its
  // sake would never expire.
  copy.isKeptWithOriginal = mesh.HasSource() && copy.original;
  // Comes last, since packing and the index upload read the mesh's own data.
  mesh.LetGoOfTriangles();
}

void Uploads::Upload(Picture& copy, const Texture& texture) {
  // The exchange stores the new revision and hands over the old one: a copy at 4 of a texture at 6
  // sends the rows changed after 4, while a new copy passes 0 and gets its storage allocated
  // first.
  UploadChanges(texture, std::exchange(copy.revision, texture.Revision()));
  if (!texture.weak_from_this().expired()) copy.original = texture.weak_from_this();
  copy.isKeptWithOriginal = texture.HasSource() && copy.original;
  texture.LetGoOfPixels();
}

void Uploads::Bind(const Mesh& mesh, bool forOutline) { Update(mesh, forOutline).lastDrawn = pictures; }

void Uploads::Bind(const Texture& texture, int unit) { Update(texture, unit).lastDrawn = pictures; }

void Uploads::Ready(const Mesh& mesh, bool forOutline) { Keep(Update(mesh, forOutline)); }

void Uploads::Ready(const Texture& texture, int unit) { Keep(Update(texture, unit)); }

// A copy readied outside any readying, such as for a panel that is to open, is kept as long as one just drawn.
void Uploads::Keep(Copy& copy) const {
  copy.readying = readyings;
  copy.lastDrawn = pictures;
}

void Uploads::Bind(const std::shared_ptr<const KeptBatches>& kept) {
  Triangles& copy = keptBatches.For(*kept, self.Value());
  copy.lastDrawn = pictures;
  glBindVertexArray(copy.layout);
  // The layout is already bound, so an unchanged copy is ready to draw.
  if (copy.revision == kept->Revision()) return;
  const bool isNew = copy.revision == 0;
  Fill(GL_ARRAY_BUFFER, copy.vertices, kept->Vertices(), isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, kept->Indices(), isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
  // The layout keeps its buffer and offsets when the buffer is refilled, so one description is
  // enough.
  if (isNew) {
    DescribeBatchVertex();
    copy.original = kept;
  }
  copy.revision = kept->Revision();
}

void Uploads::Stream(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
  BindStream();
  Fill(GL_ARRAY_BUFFER, stream.vertices, vertices, GL_STREAM_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, stream.indices, indices, GL_STREAM_DRAW);
}

void Uploads::Clear() {
  // Copies kept with their originals stay, because those originals may have let go of the data
  // needed for another upload.
  const auto canUploadAgain = [](const Copy& copy) { return !copy.isKeptWithOriginal; };
  meshes.DropIf(canUploadAgain);
  textures.DropIf(canUploadAgain);
  keptBatches.DropIf(canUploadAgain);
}

// A copy that has gone unused or lost its original is only memory held, so the copies are looked over now and then
// rather than at every picture.
void Uploads::Age() {
  meshesPacked = 0;
  if (++pictures % kPicturesBetweenLooks != 0) return;
  const auto hasExpired = [this](const auto& copy) { return HasExpired(copy); };
  meshes.DropIf(hasExpired);
  textures.DropIf(hasExpired);
  keptBatches.DropIf(hasExpired);
}

bool Uploads::HasExpired(const auto& copy) const {
  // A lost original outweighs every reason to keep the copy.
  if (copy.original && copy.original->expired()) return true;
  // A copy readied in round 2 loses this protection once BeginReadying starts round 3, unless it
  // is readied again; after that its last use decides.
  const bool isReadied = copy.readying != 0 && copy.readying == readyings;
  return !copy.isKeptWithOriginal && !isReadied && pictures - copy.lastDrawn > kPicturesKept;
}

}  // namespace engine::gl
