#pragma once

#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/command.h"

namespace data {

template <class Model>
using ModelList = ObservableList<std::shared_ptr<Model>>;

/// A bare model, on which an empty wrapper stands, has no row; it reads a blank one.
template <class Row>
const Row& OrBlank(const std::shared_ptr<const Row>& row) {
  static const Row kBlank;
  return row ? *row : kBlank;
}

/// Makes `record` the one that `model` holds in `held` and listens to. Either may be null.
template <class Model, class Record, class Handler>
void FollowRecord(Model* model, std::shared_ptr<Record>& held, std::type_identity_t<std::shared_ptr<Record>> record,
                  Handler handler) {
  if (held) held->PropertyChanged.Remove(model, handler);
  held = std::move(record);
  if (held) held->PropertyChanged.Add(model, handler);
}

/// Rich text in a colour such as "#FF0000FF".
template <class Shown>
std::string Colored(std::string_view color, const Shown& shown) {
  return fmt::format("<color={0}>{1}</color>", color, shown);
}

}  // namespace data
