/*
 * Serves a dweller whose event can be opened once, and turns its progress record to and from text.
 * The first use starts the event, marks the shared record as claimed and writes it into the owning
 * element; later uses end in a toast. Entering and leaving the trigger drive the offer and the
 * animation.
 */
#include "dungeon/npcs/dungeon_event_npc.h"

#include "dungeon/drops/drop_controller.h"
#include "dungeon/elements/element.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/serialization/json_extension.h"
#include "platform/analytics/analytics_manager.h"
#include "platform/analytics/events.h"
#include "presentation/audio/game_audio_manager.h"
#include "screens/run/events/dungeon_event_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_panels_container.h"

namespace dungeon {

void RandomItemStorageData::Describe(Type<RandomItemStorageData>& type) {
  using T = RandomItemStorageData;
  type.Fields<&T::offsetIndex, &T::randomResult, &T::missionResult, &T::missionIndexOffset>();
}

// Empty text gives a fresh record. Text that does not parse does too, after a warning, so a
// damaged entry costs this dweller's progress and not the whole load.
RandomItemStorageData RandomItemStorageData::FromText(const std::string& text) {
  if (text.empty()) return {};
  try {
    return JsonExtension::FromJson<RandomItemStorageData>(text);
  } catch (const JsonError& error) {
    Log::Warning("A dweller's stored state was dropped: {0}", error.what());
    return {};
  }
}

std::string RandomItemStorageData::ToText() const { return JsonExtension::ToJson(*this); }

REGISTER_TYPE(DungeonEventNpc, Fixture, IDungeonElementSerializer, IRandomControllerItem);

void DungeonEventNpc::Describe(Type<DungeonEventNpc>& type) {
  type.Fields<&DungeonEventNpc::dropController, &DungeonEventNpc::animator, &DungeonEventNpc::voiceAudioName>();
}

// Once used, it still takes the button, to say that it has nothing more, but no longer calls with its tooltip.
void DungeonEventNpc::OnTriggerEnter(Collider& other) {
  if (!IsHero(other)) return;
  SetOffered(true);
  if (IsUsed() && tooltip) tooltip->SetActive(false);
  if (animator) animator->SetTrigger("Enter");
}

void DungeonEventNpc::OnTriggerExit(Collider& other) {
  Fixture::OnTriggerExit(other);
  if (IsHero(other) && animator) animator->SetTrigger("Exit");
}

void DungeonEventNpc::ExcuteAction() {
  if (IsUsed()) {
    shell::ShowToast(data::TranslationID::NpcAlreadyUsed);
    return ResumeAttackButton();
  }
  presentation::PlaySound(voiceAudioName);
  screens::DungeonEventViewModel::Instance()->GenerateDungeonEvent(dropController);
  // Marked first and then written, since RefreshStorageData turns the record as it stands into
  // text.
  storageData->missionResult = data::MissionResult::AlreadyClaimed;
  RefreshStorageData();
  SetOffered(false);
  platform::SendAnalytics(platform::Analytic::DungeonNpcata{.Count = 1});
}

void DungeonEventNpc::RefreshStorageData() {
  // Without an element the change stays in the record in memory, which a random controller may
  // share.
  if (const auto element = Owner()) element->jsonStorageData = storageData->ToText();
}

}  // namespace dungeon
