#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "engine/core/object_memory.h"

namespace Engine {

class Object;
class TypeInfo;

/// Names one object for good: the slot is reused after the object's death, the generation never is.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool Alive() const;
    Object* Get() const;  ///< null once the object is gone
    auto operator<=>(const Handle&) const = default;
};

namespace Detail {

struct Slot {
    Object* object = nullptr;
    Object* twin = nullptr;  ///< the object's copy, while its tree is being cloned
    uint32_t generation = 1;
    uint32_t uses = 0;  ///< the `AssetRef`s that hold it
};

/// Outlives every runtime, so that a handle left in a static just tests false.
extern Slot* g_slots;

}  // namespace Detail

/// Anything that a `Ref` can point to and that can own deferred work. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects of a kind are packed together; see `ObjectMemory`.
    static void* operator new(std::size_t bytes) { return ObjectMemory::Allocate(bytes); }
    static void operator delete(void* memory, std::size_t bytes) { ObjectMemory::Free(memory, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
    static void operator delete(void* memory, std::size_t bytes, std::align_val_t align) {
        ::operator delete(memory, bytes, align);
    }

    /// A component answers with the name of its scene object.
    virtual const std::string& Name() const;
    /// How the log refers to it.
    virtual std::string DebugName() const;

    const TypeInfo& GetType() const;
    Handle GetHandle() const { return m_handle; }

    /// Routines hosted here end when this number changes.
    uint32_t RoutineEpoch() const { return m_routineEpoch; }

protected:
    void EndRoutines() { ++m_routineEpoch; }
    /// Makes every handle to it test false, ahead of the destructor.
    void Retire();

private:
    friend class TypeInfo;

    Handle m_handle;
    uint32_t m_routineEpoch = 0;
    const TypeInfo* m_type = nullptr;
};

// An empty handle asks nothing of the table, which only the main thread may read: a value read into a scratch on a
// worker holds empty references.
inline bool Handle::Alive() const { return index != 0 && Detail::g_slots[index].generation == generation; }
inline Object* Handle::Get() const { return Alive() ? Detail::g_slots[index].object : nullptr; }

}  // namespace Engine
