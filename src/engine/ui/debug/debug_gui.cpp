/*
 * Wraps Dear ImGui so that components can draw windows from their frame callbacks. In each engine
 * frame the layer first stamps the frame number, the first Begin then feeds input to the library
 * and starts its frame, and the layer's late callback finishes it. Draw turns the finished
 * triangles into engine batches. All of this shares one GuiContext, whose frame numbers decide
 * whether a window may open and whether there is something to draw. The library measures y
 * downward and the engine upward, so input and output are both flipped.
 */
#include "engine/ui/debug/debug_gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/events/event_system.h"

namespace engine {
namespace {

/// Over every canvas of the game.
constexpr int kOverEverything = 30000;
constexpr int kFingersThatSwitch = 3;
/// The library divides by the frame time, which a stepped frame may leave at 0.
constexpr float kShortestFrame = 0.001f;

// Splits 0xRRGGBB into shares of 255: 0xc9a45c becomes about 0.79, 0.64, 0.36.
ImVec4 Rgb(uint32_t hex, float alpha = 1) {
  return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

/// The library's one context, and where this engine frame has got to with it.
class GuiContext : public Service<GuiContext> {
 public:
  GuiContext();
  ~GuiContext();
  GuiContext(const GuiContext&) = delete;
  GuiContext& operator=(const GuiContext&) = delete;

  /// Whether windows may be drawn now; the first to ask in a frame begins the library's frame.
  bool OpenFrame();
  /// Ends the frame, if one was begun, so that it can be drawn.
  void CloseFrame();
  /// The frame to draw, or null when none was finished in this engine frame.
  const ImDrawData* FinishedFrame() const;

  // The glyph atlas, used as the texture of each batch that the layer draws.
  std::shared_ptr<const Texture> font;
  bool shown = false;
  // The last frame in which the layer ran. Without a match to the current frame no window opens,
  // since nobody would finish or draw it.
  int layerFrame = -1;
  /// For each Begin, whether the library's window was begun and so needs its End.
  std::vector<bool> openWindows;
  // Filled as controls are drawn and not emptied, so a label keeps its last place after its window
  // has closed. The transparent comparison allows a lookup by string_view without building a
  // string.
  std::map<std::string, Rect, std::less<>> itemRects;

 private:
  static void Style();
  static void TakeInput(ImGuiIO& io);

  ImGuiContext* context;
  // Equal to the clock's frame once the library's frame was begun, and finishedFrame likewise once
  // it was ended. Comparing numbers saves resetting flags between frames.
  int begunFrame = -1;
  int finishedFrame = -1;
  /// What the library reads from the clipboard must outlive the call.
  std::string clipboard;
};

GuiContext::GuiContext() : context(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  // Rectangles are the owners' to keep; nothing is written beside the program.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.UserData = this;
  // The library takes plain function pointers, so the lambda captures nothing and gets the context
  // back through ClipboardUserData.
  io.GetClipboardTextFn = [](void* user) {
    GuiContext& self = *static_cast<GuiContext*>(user);
    self.clipboard = Engine::Current().GetHost().Clipboard();
    return self.clipboard.c_str();
  };
  io.SetClipboardTextFn = [](void*, const char* text) { Engine::Current().GetHost().SetClipboard(text); };
  io.ClipboardUserData = this;
  const std::pair<ImGuiKey, Key> keys[] = {{ImGuiKey_Tab, Key::Tab},
                                           {ImGuiKey_LeftArrow, Key::Left},
                                           {ImGuiKey_RightArrow, Key::Right},
                                           {ImGuiKey_UpArrow, Key::Up},
                                           {ImGuiKey_DownArrow, Key::Down},
                                           {ImGuiKey_Home, Key::Home},
                                           {ImGuiKey_End, Key::End},
                                           {ImGuiKey_Delete, Key::Delete},
                                           {ImGuiKey_Backspace, Key::Backspace},
                                           {ImGuiKey_Space, Key::Space},
                                           {ImGuiKey_Enter, Key::Return},
                                           {ImGuiKey_Escape, Key::Escape},
                                           {ImGuiKey_A, Key::A},
                                           {ImGuiKey_C, Key::C},
                                           {ImGuiKey_V, Key::V},
                                           {ImGuiKey_X, Key::X},
                                           {ImGuiKey_Y, Key::Y},
                                           {ImGuiKey_Z, Key::Z}};
  // The library looks up its named keys in KeysDown through this map. TakeInput fills KeysDown by
  // the engine's key codes, so the two must use the same numbering.
  for (const auto& [gui, key] : keys) io.KeyMap[gui] = static_cast<int>(key);
  Style();

  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  // This builds the atlas, and the library keeps the pixels. They are copied into the texture,
  // four bytes to a Pixel.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  const auto* first = reinterpret_cast<const Pixel*>(pixels);
  font = std::make_shared<Texture>(width, height, std::vector<Pixel>(first, first + width * height));
}

GuiContext::~GuiContext() { ImGui::DestroyContext(context); }

// In the colours of the game's own panels, so that a window reads as part of it.
void GuiContext::Style() {
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 4;
  style.FrameRounding = 3;
  ImVec4* colors = style.Colors;
  colors[ImGuiCol_WindowBg] = Rgb(0x17141f, 0.94f);
  colors[ImGuiCol_TitleBg] = Rgb(0x3a2f24);
  colors[ImGuiCol_TitleBgActive] = Rgb(0x7a6136);
  colors[ImGuiCol_Border] = Rgb(0xc9a45c, 0.6f);
  colors[ImGuiCol_Text] = Rgb(0xefe4cc);
  colors[ImGuiCol_Button] = Rgb(0x5a4a30);
  colors[ImGuiCol_ButtonHovered] = Rgb(0x8a7140);
  colors[ImGuiCol_ButtonActive] = Rgb(0xc9a45c);
  colors[ImGuiCol_FrameBg] = Rgb(0x2a2433);
  colors[ImGuiCol_Separator] = Rgb(0xc9a45c, 0.5f);
}

void GuiContext::TakeInput(ImGuiIO& io) {
  const Vec2 screen = Engine::Current().GetHost().ScreenSize();
  io.DisplaySize = {screen.x, screen.y};
  io.DeltaTime = std::max(Clock::Instance().unscaledDelta, kShortestFrame);

  // The mouse acts as a touch; on a phone the first finger is the pointer.
  std::optional<Vec2> pointer = Input::MousePosition();
  // The first touch that is not over counts as the held button, and later ones are ignored. It
  // moves the pointer only if it is the mouse's own touch or there is no mouse position.
  bool pressed = false;
  for (const Touch& touch : Input::Touches()) {
    if (touch.IsOver()) continue;
    if (!pointer || touch.fingerId == Input::kMouseFingerId) pointer = touch.position;
    pressed = true;
    break;
  }
  // On a screen 1080 high, a pointer at y 1000 goes in as 80. The library reads -FLT_MAX as no
  // mouse at all, so nothing stays hovered after the finger lifts.
  io.MousePos = pointer ? ImVec2(pointer->x, screen.y - pointer->y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[0] = pressed;
  io.MouseWheel = Input::ScrollDelta();

  for (int key = 0; key < kKeyCount; ++key) io.KeysDown[key] = Input::IsKeyHeld(static_cast<Key>(key));
  io.KeyCtrl = Input::IsKeyHeld(Key::Control);
  io.KeyShift = Input::IsKeyHeld(Key::Shift);
  // Backspace and return come as keys; the rest of what is typed as characters.
  std::string typed;
  for (const char character : Input::TypedText()) {
    if (character != '\b' && character != '\n') typed += character;
  }
  if (!typed.empty()) io.AddInputCharactersUTF8(typed.c_str());
}

bool GuiContext::OpenFrame() {
  const int frame = Clock::Instance().frame;
  // Refuses while hidden, before the layer has run in this frame, and after the frame was
  // finished. A window begun after Render would have no frame to go into.
  if (!shown || layerFrame != frame || finishedFrame == frame) return false;
  // Later windows of the same frame join the one already begun; a second NewFrame would discard
  // what was drawn so far.
  if (begunFrame != frame) {
    begunFrame = frame;
    TakeInput(ImGui::GetIO());
    ImGui::NewFrame();
  }
  return true;
}

void GuiContext::CloseFrame() {
  const int frame = Clock::Instance().frame;
  // With no window begun there is nothing to end, and a second call in the same frame does
  // nothing.
  if (begunFrame != frame || finishedFrame == frame) return;
  ImGui::Render();
  finishedFrame = frame;
}

const ImDrawData* GuiContext::FinishedFrame() const {
  const ImDrawData* data = ImGui::GetDrawData();
  // The library holds on to its last draw data, so without the frame check old windows would stay
  // in the picture after being hidden.
  return finishedFrame == Clock::Instance().frame && data && data->Valid ? data : nullptr;
}

// The library packs red into the lowest byte and alpha into the highest: 0xff0000ff is opaque red.
Color ColorOf(ImU32 packed) {
  return {(packed & 0xff) / 255.0f, ((packed >> 8) & 0xff) / 255.0f, ((packed >> 16) & 0xff) / 255.0f,
          ((packed >> 24) & 0xff) / 255.0f};
}

}  // namespace

bool DebugGui::IsShown() { return GuiContext::Instance().shown; }

void DebugGui::SetShown(bool shown) { GuiContext::Instance().shown = shown; }

bool DebugGui::Begin(std::string_view title, int windowId, WindowRect& rect) {
  if (!GuiContext::Instance().OpenFrame()) {
    // Recorded even when refused, because the caller's End comes either way and must know to skip
    // the library's.
    GuiContext::Instance().openWindows.push_back(false);
    return false;
  }
  // The library wants its End even when its Begin returns false for a collapsed window, so this
  // does not depend on the result.
  GuiContext::Instance().openWindows.push_back(true);
  // The owner's rectangle counts only when the window appears. Applied in each frame, it would
  // work against the user's dragging and resizing.
  ImGui::SetNextWindowPos({rect.x, rect.y}, ImGuiCond_Appearing);
  ImGui::SetNextWindowSize({rect.width, rect.height}, ImGuiCond_Appearing);
  // The library shows what stands before ## but tells windows apart by the whole string: title Log
  // and id 3 give Log##3.
  const bool open = ImGui::Begin(fmt::format("{}##{}", title, windowId).c_str());
  if (open) {
    const ImVec2 position = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    // Skipped for a collapsed window, whose size is just its title bar, so the owner keeps the
    // full height.
    rect = {position.x, position.y, size.x, size.y};
  }
  return open;
}

void DebugGui::End() {
  if (GuiContext::Instance().openWindows.empty()) throw std::logic_error("DebugGui::End without a Begin");
  const bool begun = GuiContext::Instance().openWindows.back();
  GuiContext::Instance().openWindows.pop_back();
  // Entries come off in reverse order, so nested windows each meet their own Begin.
  if (begun) ImGui::End();
}

void DebugGui::Heading(std::string_view text) {
  ImGui::Spacing();
  Text(text, ColorOf(ImGui::GetColorU32(ImGuiCol_ButtonActive)));
  ImGui::Separator();
}

// Takes the end pointer, so the view needs no terminating null, and percent signs are not read as
// a format.
void DebugGui::Text(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

void DebugGui::Text(std::string_view text, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(color.r, color.g, color.b, color.a));
  Text(text);
  ImGui::PopStyleColor();
}

namespace {

/// Notes where the control just drawn lies, and passes on what it answered.
bool Noted(std::string_view label, bool answer) {
  // The library reports the item drawn last. The control is drawn while the argument is evaluated,
  // so this must come before any other item.
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  // Where two controls share a label, the one drawn later replaces the earlier.
  GuiContext::Instance().itemRects.insert_or_assign(std::string(label),
                                                    Rect::FromCorners({min.x, min.y}, {max.x, max.y}));
  return answer;
}

}  // namespace

bool DebugGui::Button(std::string_view label) { return Noted(label, ImGui::Button(std::string(label).c_str())); }

void DebugGui::SameLine() { ImGui::SameLine(); }

bool DebugGui::TextField(std::string_view label, std::string& text) {
  return Noted(label, ImGui::InputText(std::string(label).c_str(), &text));
}

std::optional<Rect> DebugGui::ItemRect(std::string_view label) {
  const auto& rects = GuiContext::Instance().itemRects;
  const auto found = rects.find(label);
  return found == rects.end() ? std::nullopt : std::optional(found->second);
}

bool DebugGui::HasPointer() {
  GuiContext* context = GuiContext::Existing();
  // The library updates this wish when a frame begins, so while hidden it would keep its old
  // answer; hence the check of shown.
  return context && context->shown && ImGui::GetIO().WantCaptureMouse;
}

REGISTER_TYPE(DebugGuiLayer, Drawable);

void DebugGuiLayer::Describe(Type<DebugGuiLayer>& type) {
  // Ahead of the pointer events, so that a press on a window can be kept from the game.
  type.Order(kInputOrder - 1);
}

DebugGuiLayer::DebugGuiLayer() { sortingOrder = kOverEverything; }

void DebugGuiLayer::OnFrame() {
  GuiContext& context = GuiContext::Instance();
  // This opens the frame for windows, so components that draw them have to run after the layer.
  context.layerFrame = Clock::Instance().frame;
  int fingers = 0;
  bool fingerCame = false;
  for (const Touch& touch : Input::Touches()) {
    // The mouse arrives as a touch too and must not count as a finger.
    if (touch.IsOver() || touch.fingerId == Input::kMouseFingerId) continue;
    ++fingers;
    fingerCame |= touch.phase == TouchPhase::Began;
  }
  // Switches just in the frame in which a finger lands and makes three. Three resting fingers do
  // not switch again, nor does a fourth.
  if (Input::WasKeyPressed(Key::F1) || (fingerCame && fingers == kFingersThatSwitch)) context.shown = !context.shown;
  // This frame's windows are not begun yet, so the answer comes from the last frame the library
  // began.
  KeepPressesFromTheGame(DebugGui::HasPointer());
}

// The game may switch the events off for its own reasons, so only what was switched off here is switched back on.
void DebugGuiLayer::KeepPressesFromTheGame(bool overWindow) {
  EventSystem& events = EventSystem::Instance();
  if (overWindow && events.Enabled()) {
    events.SetEnabled(false);
    blocksEvents = true;
  } else if (!overWindow && std::exchange(blocksEvents, false)) {
    events.SetEnabled(true);
  }
}

// By now the frame callbacks have drawn their windows. Begin refuses from here until the next
// frame.
void DebugGuiLayer::OnLateFrame() { GuiContext::Instance().CloseFrame(); }

void DebugGuiLayer::OnDisable() {
  // Matches no frame, so a Begin later in this frame is refused as well.
  if (GuiContext* context = GuiContext::Existing()) context->layerFrame = -1;
  // OnFrame stops running now, so events that were switched off have to be given back here.
  KeepPressesFromTheGame(false);
}

void DebugGuiLayer::Draw(DrawList& list) {
  const GuiContext& context = GuiContext::Instance();
  const ImDrawData* data = context.FinishedFrame();
  if (!data) return;
  const float height = data->DisplaySize.y;
  for (int listIndex = 0; listIndex < data->CmdListsCount; ++listIndex) {
    const ImDrawList& commands = *data->CmdLists[listIndex];
    for (const ImDrawCmd& command : commands.CmdBuffer) {
      // A callback entry carries no triangles for this loop to draw.
      if (command.UserCallback || command.ElemCount == 0) continue;
      const ImDrawIdx* indices = commands.IdxBuffer.Data + command.IdxOffset;
      // The commands of one list share its vertex buffer. Copying just the span between the lowest
      // and highest index used keeps each batch small.
      const auto [lowest, highest] = std::minmax_element(indices, indices + command.ElemCount);
      const uint32_t first = command.VtxOffset + *lowest, last = command.VtxOffset + *highest;
      // The clip rectangle holds left, top, right and bottom. At a height of 1000, a top of 100
      // and a bottom of 300 become y 700 to 900.
      Batch batch{.texture = context.font,
                  .clip = Rect::FromCorners({command.ClipRect.x, height - command.ClipRect.w},
                                            {command.ClipRect.z, height - command.ClipRect.y})};
      batch.vertices.reserve(last - first + 1);
      for (uint32_t index = first; index <= last; ++index) {
        const ImDrawVert& vertex = commands.VtxBuffer[static_cast<int>(index)];
        batch.vertices.push_back(
            {{vertex.pos.x, height - vertex.pos.y, 0}, {vertex.uv.x, vertex.uv.y}, ColorOf(vertex.col)});
      }
      batch.indices.reserve(command.ElemCount);
      for (uint32_t index = 0; index < command.ElemCount; ++index) {
        // Rebased to the copied span: with a vertex offset of 100 and a lowest index of 4, first
        // is 104, and index 6 becomes 2.
        batch.indices.push_back(command.VtxOffset + indices[index] - first);
      }
      list.Add(batch, Mat4{1}, sortingOrder);
    }
  }
}

}  // namespace engine
