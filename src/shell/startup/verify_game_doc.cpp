/*
 * A start-up step that lets the game go on only when the save is not newer than this build. The
 * check runs once, in StartTask; for a newer save it opens the failure box and leaves done false,
 * so a caller that polls IsDone never moves on.
 */
#include "shell/startup/verify_game_doc.h"

#include "data/saves/documents.h"
#include "data/texts/localization.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "server/saves/save_helper.h"
#include "server/saves/save_writer.h"
#include "shell/startup/startup_reports.h"

namespace shell {
namespace {

bool IsEarlierPart(std::string_view a, std::string_view b) {
  const auto numberA = Text::ParseInt(a);
  const auto numberB = Text::ParseInt(b);
  // Text order would put "10" before "2"; it is used only when at least one part is not a number.
  return numberA && numberB ? *numberA < *numberB : a < b;
}

}  // namespace

REGISTER_TYPE(VerifyGameDoc, Component, ITask);

void VerifyGameDoc::Describe(Type<VerifyGameDoc>& type) { type.Fields<&VerifyGameDoc::messageBoxName>(); }

bool VerifyGameDoc::IsNewer(std::string_view version, std::string_view other) {
  // The arguments are swapped on purpose: a version is newer when the other one sorts before it.
  // Equal versions give false, and a longer one beats its own beginning, as "1.0.1" does "1.0".
  return std::ranges::lexicographical_compare(Text::Split(other, '.'), Text::Split(version, '.'), IsEarlierPart);
}

void VerifyGameDoc::StartTask() {
  const std::string path = server::PathOf(Engine::Current().GetHost().DataDirectory(), server::SaveFile::Version);
  const auto version = server::SaveHelper::LoadFromJson<data::Version>(path);
  // Without a loaded version there is nothing to compare, and the step passes.
  done = !version || !IsNewer(version->saveVersion, data::Version::CurrentVersion);
  if (done) return;
  Log::Warning("Invalid save version {0}, path = {1}", version->saveVersion, path);
  ShowStartupFailure(*this, messageBoxName, data::Localize("Startup.VersionErrorTitle"),
                     data::Localize("Startup.SaveTooNew"));
}

}  // namespace shell
