/*
 * Lists the members that loading fills for fractional prices, timed boxes, their entries and quiz
 * questions.
 */
#include "data/config/weighted_boxes.h"

namespace data {

void FloatPayment::Describe(Type<FloatPayment>& type) { type.Fields<&FloatPayment::Currency, &FloatPayment::Price>(); }

void TimeGachaboxConfig::Describe(Type<TimeGachaboxConfig>& type) {
  using Row = TimeGachaboxConfig;
  type.Fields<&Row::type, &Row::isCountDown, &Row::countDown, &Row::unitPayment, &Row::payment, &Row::normalRandom,
              &Row::specialRandom>();
}

void TimeGachaboxEntry::Describe(Type<TimeGachaboxEntry>& type) {
  using Row = TimeGachaboxEntry;
  type.Fields<&Row::Weight, &Row::ItemType, &Row::ItemID, &Row::Amount, &Row::TotalWeight>();
}

void QuestionItemData::Describe(Type<QuestionItemData>& type) {
  using Row = QuestionItemData;
  // TotalWeight is listed like the row's other members, yet QuestionGachabox does not read it for
  // its own total, which comes from SumWeights over the entries.
  type.Fields<&Row::ItemID, &Row::Weight, &Row::GetAllPayment, &Row::QuestionDescription, &Row::RightAnswer,
              &Row::AnswerItems, &Row::RewardItems, &Row::TotalWeight>();
}

}  // namespace data
