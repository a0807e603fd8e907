#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace shell {

class TextStyle;

/// Brings the element beside it into the player's language, at its start and at each change.
class Localizer : public Component {
 protected:
  void OnStart() override;

 private:
  virtual void Refresh() = 0;
};

/// Gives a label or a world text the text of a key: `"TextLocalize": "Title.Start"`.
class TextLocalize : public Localizer {
 public:
  static void Describe(Type<TextLocalize>& type);

 private:
  void Refresh() override;
  void OnCheckContent() override;

  std::string key;
  std::shared_ptr<TextStyle> textStyle;
};

/// Styles a label whose text comes from elsewhere.
class TextStyleLocalize : public Localizer {
 public:
  static void Describe(Type<TextStyleLocalize>& type);

 private:
  void OnStart() override;
  void Refresh() override;

  std::shared_ptr<TextStyle> textStyle;
};

/// Gives an image its sprite from the scene's LocalizedSpriteContainer.
class ImageLocalize : public Localizer {
 public:
  static void Describe(Type<ImageLocalize>& type);

 private:
  void Refresh() override;

  std::string spriteName;
  bool nativeSize = false;
};

}  // namespace shell
