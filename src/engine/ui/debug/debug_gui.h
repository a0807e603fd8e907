#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine {

/// Windows for developers, drawn over the game by an immediate-mode GUI. A component draws its window from its frame
/// callback, every frame, between Begin and End; the layer below ends the frame and puts it into the picture. Only a
/// build with the developer tools has any of this.
namespace DebugGui {

/// Whether the windows show. F1, or a touch of three fingers at once, switches them.
bool IsShown();
void SetShown(bool shown);

/// Where a window is, in pixels from the screen's top left corner. The window keeps it up to date while it is dragged
/// or resized, so the owner holds one for each window.
struct WindowRect {
  float x = 10, y = 10, width = 500, height = 500;
};

/// Draws what follows into the window until End, and tells whether anything of it shows. End is called either way.
/// Windows are told apart by their title and id, so two owners can show the same title.
bool Begin(std::string_view title, int windowId, WindowRect& rect);
void End();

/// A line that stands out, above the controls of one part of a window.
void Heading(std::string_view text);
void Text(std::string_view text);
void Text(std::string_view text, Color color);
/// Tells whether it was pressed in this frame.
bool Button(std::string_view label);
/// The next control stands to the right of the last one.
void SameLine();
/// Edits `text` in place, and tells whether it changed in this frame.
bool TextField(std::string_view label, std::string& text);

/// Where the control of that label was drawn last, in pixels from the screen's top left corner: for pressing it from
/// outside, as a test does. Nothing for a label that has not been drawn.
std::optional<Rect> ItemRect(std::string_view label);

/// Whether the pointer is over a window, or a window is being dragged, so that the game should not take the press.
bool HasPointer();

}  // namespace DebugGui

/// Ends each frame of the debug windows and draws it over everything else. One in every scene that shows them, and
/// the windows show only while it is active.
class DebugGuiLayer : public Drawable {
 public:
  static void Describe(Type<DebugGuiLayer>& type);
  DebugGuiLayer();

  bool IsOverlay() const override { return true; }
  void Draw(DrawList& list) override;

 private:
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void KeepPressesFromTheGame(bool overWindow);

  bool blocksEvents = false;
};

}  // namespace engine
