/*
 * Gives an object one shared cell when the first handle to it is made. Handles keep the cell alive
 * by count, and the object's end only nulls the pointer inside it.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {

Lifeline::Lifeline(const Object* object) {
  static std::atomic<uint32_t> lastSerial = 0;
  if (!object) return;
  Cell*& own = object->lifeline.cell;
  // The object's own lifeline is the first holder, hence the count of 1. Serials start at 1, as a
  // handle without a cell reports 0.
  if (!own) own = new Cell{const_cast<Object*>(object), 1, ++lastSerial};
  cell = own;
  cell->holders.fetch_add(1, std::memory_order_relaxed);
}

void Lifeline::Release() { delete cell; }

Object::~Object() {
  if (lifeline.cell) lifeline.cell->object.store(nullptr, std::memory_order_relaxed);
}

// The cell is made if need be, so that a Ref taken later on reads as null too.
void Object::Expire() { Lifeline(this).cell->object.store(nullptr, std::memory_order_relaxed); }

std::string Object::ToString() const { return ClassName(); }

std::string Object::ClassName() const { return ClassNameOf(typeid(*this)); }

std::string ClassNameOf(const std::type_info& type) { return WithoutNamespaces(FullNameOf(type)); }

void ThrowNullReference(const std::type_info& pointerType) {
  std::string name = ClassNameOf(pointerType);
  name.pop_back();
  throw std::runtime_error("Null reference to " + name);
}

}  // namespace engine
