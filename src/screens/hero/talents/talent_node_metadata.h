#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace screens {

/// Names the tree node that a view on the talent canvas shows, and keeps that view upright while the disc turns.
class TalentNodeMetadata : public Component {
 public:
  /// What a canvas layout stores of it.
  struct Metadata {
    static void Describe(Type<Metadata>& type);
    std::string talentID;
  };

  static void Describe(Type<TalentNodeMetadata>& type);

  const std::string& TalentID() const { return talentID; }
  /// The text that the canvas layout keeps as the view's metadata.
  virtual std::string GetJson() const;

 private:
  void OnFrame() override;

  /// The node's place in the tree, such as "S1".
  std::string talentID;
  bool ignoreResetRotation = false;
};

}  // namespace screens
