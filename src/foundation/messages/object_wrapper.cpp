/*
 * Sends a reflected object as two texts, and rebuilds it by looking the class name up among the
 * registered types, creating an instance and filling that from the JSON.
 */
#include "foundation/messages/object_wrapper.h"

#include "engine/reflect/serialize.h"
#include "foundation/messages/message_body.h"

namespace foundation {
namespace {

const TypeInfo& DataTypeNamed(const std::string& name) {
  const TypeInfo* type = TypeInfo::Find(name);
  // ReadObjectWrapper calls Create without a further check, so CanCreate is asked here.
  if (type && type->CanCreate() && (type->Is<IMessage>() || type->Is<MessageBody>())) return *type;
  throw MessageError(fmt::format("{} is not a data type", name));
}

}  // namespace

std::string ObjectWrapper::ToString() const {
  const Instance& instance = obj.GetInstance();
  return fmt::format("[object={0}, type={1}]", obj.ToString(), instance ? instance.Class().Name() : "Null");
}

void NetBufferExtension::WriteObjectWrapper(NetBuffer& buffer, const ObjectWrapper& wrapper) {
  const Instance& instance = wrapper.obj.GetInstance();
  if (!instance) throw MessageError("The wrapper holds no object");
  const std::string& fullName = instance.Class().FullName();
  // A class data::HeartMessage goes out as "data::HeartMessage, data"; a name without "::" is
  // repeated whole.
  buffer.Write(fmt::format("{0}, {1}", fullName, fullName.substr(0, fullName.find("::"))));
  buffer.Write(WriteRecord(instance.Class(), instance.Address()).Dump());
}

ObjectWrapper NetBufferExtension::ReadObjectWrapper(NetBuffer& buffer) {
  const auto nameAndModule = buffer.Read<std::string>();
  // Only the part before the comma counts and the module is ignored; a text without a comma is
  // taken whole.
  const TypeInfo& type = DataTypeNamed(nameAndModule.substr(0, nameAndModule.find(',')));
  const Instance instance = type.Create();
  try {
    JsonReader reader;
    reader.Within("", [&] { reader.ReadRecord(type, instance.Address(), Json::Parse(buffer.Read<std::string>())); });
  } catch (const JsonError& error) {
    throw MessageError(error.what());
  }
  return {instance};
}

}  // namespace foundation
