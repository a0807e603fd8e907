#pragma once

#include <memory>
#include <string>

#include "foundation/namespaces.h"

namespace data {

/// A save document as a cloud copy holds it: its JSON text, the MD5 of that text, and how often it had been written.
struct CloudDocument {
  static void Describe(Type<CloudDocument>& type);

  int docVersion = 0;
  std::string hash;
  std::string data;
};

/// What turns one cloud copy of a document into a later one.
struct CloudPatch {
  static void Describe(Type<CloudPatch>& type);

  int sourceDocVersion = 0;
  int targetDocVersion = 0;
  /// Of the text that the patch gives.
  std::string hash;
  /// Empty when the two texts are the same.
  std::string diff;
};

/// The four documents of a cloud copy, each present from the start.
struct CloudDocumentPackage {
  static void Describe(Type<CloudDocumentPackage>& type);

  std::shared_ptr<CloudDocument> player = std::make_shared<CloudDocument>();
  std::shared_ptr<CloudDocument> inventory = std::make_shared<CloudDocument>();
  std::shared_ptr<CloudDocument> state = std::make_shared<CloudDocument>();
  std::shared_ptr<CloudDocument> version = std::make_shared<CloudDocument>();
};

/// What turns each document of one cloud copy into the next.
struct CloudPatchPackage {
  static void Describe(Type<CloudPatchPackage>& type);

  std::shared_ptr<CloudPatch> player = std::make_shared<CloudPatch>();
  std::shared_ptr<CloudPatch> inventory = std::make_shared<CloudPatch>();
  std::shared_ptr<CloudPatch> state = std::make_shared<CloudPatch>();
  std::shared_ptr<CloudPatch> version = std::make_shared<CloudPatch>();
};

/// A cloud server's answer to a copy or a patch.
enum class CloudStorageResult { Success, InvalidArgument, InvalidHash, InvalidVersion, InvalidPatch };

}  // namespace data
