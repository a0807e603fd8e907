/*
 * Writes a view's talent ID as JSON tagged with its type name, the form in which the talent canvas
 * reads it back, and resets the view's rotation each frame unless ignoreResetRotation is set.
 */
#include "screens/hero/talents/talent_node_metadata.h"

#include "foundation/serialization/json_extension.h"

namespace screens {

REGISTER_TYPE(TalentNodeMetadata, Component);

void TalentNodeMetadata::Metadata::Describe(Type<Metadata>& type) { type.Fields<&Metadata::talentID>(); }

void TalentNodeMetadata::Describe(Type<TalentNodeMetadata>& type) {
  type.Fields<&TalentNodeMetadata::talentID, &TalentNodeMetadata::ignoreResetRotation>();
}

std::string TalentNodeMetadata::GetJson() const { return JsonExtension::ToJsonWithTypeName(Metadata{talentID}); }

void TalentNodeMetadata::OnFrame() {
  if (!ignoreResetRotation) Self().SetRotation(kNoRotation);
}

}  // namespace screens
