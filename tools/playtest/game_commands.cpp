// Time, scenes, keys and pictures.
#include "command.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/reflect/enum.h"
#include "engine/scene/scenes.h"

namespace playtest {
namespace {

// Carries out the script commands that pass time, launch and quit the game, feed it keys and text,
// and write pictures. The functions take their words from Arguments and act through Playtest,
// Engine and Input, and the table at the end ties each one to its name and help text. Input is
// only posted, so the commands that post it run frames afterwards for the game to take it up. A
// wait that runs out throws Failure, which ends the script.
constexpr float kKeyTapSeconds = 0.05f;

void Wait(Playtest& playtest, const Arguments& arguments) { playtest.RunFor(arguments.Seconds(0)); }

void SetTimeout(Playtest& playtest, const Arguments& arguments) { playtest.SetTimeout(arguments.Seconds(0)); }

void UntilScene(Playtest& playtest, const Arguments& arguments) {
  // The name is read afresh at each check, and again for the message, which thus tells where the
  // game was stuck.
  if (!playtest.RunUntil([&] { return Scenes::Main().Name() == arguments[0]; })) {
    throw Failure("timed out in the scene " + Scenes::Main().Name());
  }
  // Lets the scene start.
  playtest.Step();
}

void UntilQuit(Playtest& playtest, const Arguments&) {
  if (!playtest.RunUntil([] { return Engine::Current().QuitRequested(); })) throw Failure("timed out");
}

void StartIn(Playtest& playtest, const Arguments& arguments) {
  playtest.Quit();
  // Set between quitting and launching, so that this launch already uses it; Restart leaves it
  // alone, so later restarts begin there too.
  playtest.SetFirstScene(arguments[0]);
  playtest.Launch();
}

void Restart(Playtest& playtest, const Arguments& arguments) {
  playtest.Quit(TimeSpan::FromSeconds(arguments.Seconds(0)));
  playtest.Launch();
}

void Suspend(Playtest& playtest, const Arguments& arguments) {
  Engine& game = Engine::Current();
  game.SetPaused(true);
  const auto headless = dynamic_cast<HeadlessHost*>(&game.GetHost());
  if (!headless) throw Failure("only a game without a window can be put to sleep");
  // The sleep has to fall between pausing and resuming, so that the game meets it as time in the
  // background.
  headless->Sleep(arguments.Seconds(0));
  game.SetPaused(false);
  playtest.Step();
}

void PostKeys(const std::string& names, bool down) {
  for (const std::string& name : Text::Split(names, '+')) {
    // No enumerator can begin with a digit, so a bare number gets a prefix: "3+W" posts Digit3 and
    // then W.
    const std::optional<Key> key = Text::ParseInt(name) ? ParseEnum<Key>("Digit" + name) : ParseEnum<Key>(name);
    if (!key) throw Failure("there is no key " + name);
    Input::PostKey(*key, down);
  }
}

void PressKey(Playtest& playtest, const Arguments& arguments) {
  PostKeys(arguments[0], true);
  // Frames must run between press and release; the default 0.05 s is three frames at 60 a second.
  playtest.RunFor(arguments.Seconds(1, kKeyTapSeconds));
  PostKeys(arguments[0], false);
  playtest.Settle();
}

void Type(Playtest& playtest, const Arguments& arguments) {
  Input::PostText(arguments[0]);
  playtest.Step();
}

void Shot(Playtest& playtest, const Arguments& arguments) { playtest.SaveScreenshot(arguments[0]); }

const Commands kCommands{
    {"wait SECONDS", "let the game run", Wait},
    {"timeout SECONDS", "how long each later \"until\" may take; 60 at first", SetTimeout, false},
    {"until scene NAME", "run until that is the main scene", UntilScene},
    {"until quit", "run until the game asks to quit", UntilQuit},
    {"start SCENE", "quit if running, and launch in that scene from now on", StartIn, false},
    {"restart [SECONDS]", "quit, and launch again on the same saves that much later", Restart},
    {"suspend [SECONDS]", "send the game to the background for that long", Suspend},
    {"key NAME [SECONDS]", "hold a key, or several as in W+D", PressKey},
    {"type TEXT", "type into the focused field", Type},
    {"shot FILE", "write a PNG of the screen", Shot},
};

}  // namespace
}  // namespace playtest
