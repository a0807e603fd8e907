/*
 * Keeps a list of joints in which a parent comes before its children, and turns it into rest
 * poses. Sources are applied in order, each adding a joint or changing the fields it names, and a
 * right-hand joint brings its left twin along. Parents are held by name and looked up when needed.
 */
#include "engine/assets/model/skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void JointSource::Describe(Type<JointSource>& type) {
  type.Fields<&JointSource::parent, &JointSource::at, &JointSource::turn, &JointSource::scale>();
}

void Skeleton::Apply(const OrderedMap<std::string, JointSource>& sources) {
  for (const auto& [name, source] : sources) {
    // The original goes before its twin, and a later entry for the "L" joint can still override
    // what the twin received.
    Apply(name, source);
    if (!name.ends_with('R')) continue;
    JointSource twin = source;
    // A parent in the middle, such as "Spine", has no opposite and is shared by both sides.
    twin.parent = OppositeJoint(source.parent);
    if (source.at) twin.at = MirroredPosition(*source.at);
    if (source.turn) twin.turn = MirroredAngles(*source.turn);
    Apply(OppositeJoint(name), twin);
  }
}

void Skeleton::Apply(const std::string& name, const JointSource& source) {
  auto joint = std::ranges::find(joints, name, &Joint::name);
  // A new joint counts as standing at the end, so any known parent will do; an existing one can't
  // move under itself or a later joint. RestPose relies on this order for its recursion to end.
  if (!source.parent.empty() && IndexOf(source.parent) >= joint - joints.begin()) {
    throw std::invalid_argument("the joint \"" + name + "\" must come after its parent");
  }
  if (joint == joints.end()) joint = joints.insert(joint, Joint{.name = name, .parent = ""});
  if (!source.parent.empty()) joint->parent = source.parent;
  joint->position = source.at.value_or(joint->position);
  joint->angles = source.turn.value_or(joint->angles);
  joint->scale = source.scale.value_or(joint->scale);
}

void Skeleton::Scale(float factor) {
  for (Joint& joint : joints) {
    // Children inherit the factor through RestPose. With factor 2, a root at height 1 and its
    // child 0.5 above it end up at 2 and 2 + 2 * 0.5 = 3.
    if (!joint.parent.empty()) continue;
    joint.position *= factor;
    joint.scale *= factor;
  }
}

int Skeleton::IndexOf(std::string_view name) const {
  const auto joint = std::ranges::find(joints, name, &Joint::name);
  if (joint == joints.end()) throw std::invalid_argument("unknown joint \"" + std::string(name) + "\"");
  return static_cast<int>(joint - joints.begin());
}

Mat4 Skeleton::RestPose(int index) const {
  const Joint& joint = joints.at(index);
  const Mat4 local = Compose(joint.position, Euler(joint.angles), Vec3(joint.scale));
  return joint.parent.empty() ? local : RestPose(IndexOf(joint.parent)) * local;
}

std::string OppositeJoint(std::string name) {
  if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

}  // namespace engine
