/*
 * Turns a challenge row into a mission with a target, flags for met and failed, and coloured
 * progress text. Progress enters through SetCurrentDoneProgress, which sets the flags first and
 * then rewrites the text and the ratio from them.
 */
#include "screens/run/challenges/room_challenge_model.h"

#include "data/config/game_data_set.h"
#include "engine/reflect/format.h"
#include "screens/run/condition_item_model.h"

namespace screens {

using data::KPICompleteFunction;

namespace {

/// A mission with an upper bound has failed as soon as the bound is passed.
bool HasFailed(KPICompleteFunction function, float progress, float target) {
  // With a target of 5, Less has failed at 5, while LessEqual and Equal have failed only above it,
  // at 6 for example. Functions that reach the default cannot fail through progress.
  switch (function) {
    case KPICompleteFunction::Less:
      return progress >= target;
    case KPICompleteFunction::LessEqual:
    case KPICompleteFunction::Equal:
      return progress > target;
    case KPICompleteFunction::Always:
      return true;
    default:
      return false;
  }
}

}  // namespace

REGISTER_TYPE(RoomChallengeModel, BindableObject);

void RoomChallengeModel::Describe(Type<RoomChallengeModel>& type) {
  using T = RoomChallengeModel;
  type.Getters<&T::TaskName, &T::IconName, &T::IsDone, &T::IsFail, &T::CurrentDoneProgress, &T::MaxProgress,
               &T::DoneRatio, &T::TargetValue, &T::TotalProgress, &T::ShouldDisplay, &T::Description, &T::ProgressDesc,
               &T::TaskIconName, &T::FxPlayEvent>();
}

RoomChallengeModel::RoomChallengeModel(const data::RoomChallengeItemData& row) {
  // Without a config the function stays Never and the maximum stays 0.
  if (const auto config = data::GameDataSet::Instance().GetKPIConfig(row.Type)) {
    dataType = config->Type;
    completeFunction = config->Function;
    // Writes plain texts of its own, so it has to run before the row's texts are set below.
    SetMaxProgress(static_cast<float>(row.TargetValue));
  }
  // Formatted in two steps: a target of 5 first gives a red 0 followed by "/5", which then fills
  // the placeholder in the row's description.
  const std::string progress = Format("<color=red>{0:}</color>/{1}", currentDoneProgress, maxProgress);
  SetProgressDesc(Format(row.Description, progress));
  SetDescription(Format(row.Description, row.TargetValue));
  iconName = taskIconName = row.IconName;
  formater = row.Description;
  rewards = row.Rewards;
  SetProperty(targetValue, row.TargetValue, "TargetValue");
  MeasureProgress();
}

bool RoomChallengeModel::MeetsTarget() const {
  // The qualifier is needed, since the member of the same name hides the free function.
  return screens::MeetsTarget(completeFunction, currentDoneProgress, maxProgress);
}

void RoomChallengeModel::SetIsDone(bool value) {
  // An unchanged value stops here, so a mission already marked does not fire the cue again.
  if (!SetProperty(isDone, value)) return;
  fxPlayEvent.SetTrigger();
  ShowProgress();
}

void RoomChallengeModel::ShowProgress() {
  const char* look = isDone ? "<color=#00ff36ff>{0:}/{1}</color>" : "<color=red>{0:}</color>/{1}";
  // Rounded for display only: 2.6 of 5 reads "3/5", while the tests use 2.6.
  std::string text = Format(look, Round(currentDoneProgress), Round(maxProgress));
  SetProgressDesc(formater.empty() ? text : Format(formater, text));
}

void RoomChallengeModel::SetMaxProgress(float value) {
  if (!SetProperty(maxProgress, value)) return;
  SetDescription(Format("{0}", maxProgress));
  SetProgressDesc(Format("<color=yellow>{0}</color>/{1}", Truncate(currentDoneProgress), Truncate(maxProgress)));
}

void RoomChallengeModel::SetCurrentDoneProgress(float value) {
  if (!SetProperty(currentDoneProgress, value)) return;
  SetIsDone(MeetsTarget());
  SetIsFail(HasFailed(completeFunction, value, maxProgress));
  // SetIsDone rewrites the text only when the flag changes, so a step from 2 to 3 of 5 needs this
  // call.
  ShowProgress();
  MeasureProgress();
}

void RoomChallengeModel::MeasureProgress() {
  SetProperty(totalProgress, currentDoneProgress, "TotalProgress");
  // A mission to stay below a bound has no share to fill: it fills once it is met.
  const float ratio = maxProgress > 0 ? currentDoneProgress / maxProgress : (MeetsTarget() ? 1.0f : 0.0f);
  // Progress beyond the target is capped: 7 of 5 gives 1.4 and is stored as 1.
  SetProperty(doneRatio, std::clamp(ratio, 0.0f, 1.0f), "DoneRatio");
}

}  // namespace screens
