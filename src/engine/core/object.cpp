/*
 * Gives each object a slot in one table and a handle made of the slot's index and generation. A
 * handle is alive while the two generations agree, so `Retire` only has to raise the slot's
 * number. The index then goes on a free list, from which the next constructor takes it.
 */
#include "engine/core/object.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/type.h"

namespace Engine {
namespace {

/// Slot 0 is never given out, and its generation never matches that of an empty handle.
constinit Detail::Slot g_noSlot;

struct SlotTable {
    std::vector<Detail::Slot> slots{1};
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    // Never destroyed: handles in statics are still tested while the process exits.
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

constinit Detail::Slot* Detail::g_slots = &g_noSlot;

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growing the vector may move the slots, and handles read them through this pointer.
        Detail::g_slots = table.slots.data();
    }
    const uint32_t index = table.free.back();
    table.free.pop_back();
    table.slots[index].object = this;
    m_handle = {index, table.slots[index].generation};
}

Object::~Object() { Retire(); }

void Object::Retire() {
    // The destructor comes here again after an early `Retire`; going on would list the index as
    // free twice.
    if (!m_handle.Alive()) return;
    // Also clears the other fields for the next owner.
    Detail::g_slots[m_handle.index] = {.generation = m_handle.generation + 1};
    Table().free.push_back(m_handle.index);
}

const std::string& Object::Name() const { return GetType().name; }

std::string Object::DebugName() const {
    const std::string type = DataName(typeid(*this));
    return Name() == GetType().name ? type : fmt::format("{} \"{}\"", type, Name());
}

const TypeInfo& Object::GetType() const { return m_type ? *m_type : TypeOf<Object>(); }

void Detail::ThrowMissingReference(const std::type_info& pointerType) {
    std::string name = DataName(pointerType);
    name.pop_back();
    throw MissingReference("missing reference to " + name);
}

}  // namespace Engine
