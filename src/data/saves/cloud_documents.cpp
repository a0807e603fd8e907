/*
 * Lists the members of cloud copies and patches that their type descriptions carry. Both packages
 * use the same four names, so a document and its patch are found under the same member.
 */
#include "data/saves/cloud_documents.h"

namespace data {

void CloudDocument::Describe(Type<CloudDocument>& type) {
  type.Fields<&CloudDocument::docVersion, &CloudDocument::hash, &CloudDocument::data>();
}

void CloudPatch::Describe(Type<CloudPatch>& type) {
  type.Fields<&CloudPatch::sourceDocVersion, &CloudPatch::targetDocVersion, &CloudPatch::hash, &CloudPatch::diff>();
}

void CloudDocumentPackage::Describe(Type<CloudDocumentPackage>& type) {
  using T = CloudDocumentPackage;
  type.Fields<&T::player, &T::inventory, &T::state, &T::version>();
}

void CloudPatchPackage::Describe(Type<CloudPatchPackage>& type) {
  using T = CloudPatchPackage;
  type.Fields<&T::player, &T::inventory, &T::state, &T::version>();
}

}  // namespace data
