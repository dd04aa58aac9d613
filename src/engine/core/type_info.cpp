/*
 * Walks the described fields of a class and its bases to read, check, verify, write and copy
 * objects through untyped pointers. Incoming data passes through VisitWritten, which yields names
 * and values; each name leads to a FieldInfo, whose codec does the conversion. A step from a type
 * to its base has to take the object pointer through `toBase` too, since a field's address
 * function expects its own class. Registrations link themselves into a list, and the first look-up
 * sorts that list into a table that is kept, so later ones are not found.
 */
#include "engine/core/type_info.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace Engine {
namespace {

// Constant initialization makes this null before any constructor runs, so registrations in other
// source files can link themselves in, whatever order static initialization takes.
constinit const Detail::Registration* g_registrations = nullptr;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Resumes behind the inserted text, so a replacement is not scanned again. `from` must not be
    // empty, as an empty text matches at every position.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

/// Calls `visit(field, address)` for the fields of `type`, the inherited ones first.
template <class Function>
void VisitFields(const TypeInfo& type, const void* self, const Function& visit) {
    void* object = const_cast<void*>(self);
    if (type.base) VisitFields(*type.base, type.toBase(object), visit);
    for (const FieldInfo& field : type.fields) visit(field, field.address(object, field.member));
}

// The nearest shorthand wins: a type's own hides that of its base. The view points into the
// description.
std::string_view ShorthandOf(const TypeInfo& type) {
    return type.shorthand.empty() && type.base ? ShorthandOf(*type.base) : type.shorthand;
}

void FailUnknownField(const TypeInfo& type, std::string_view name, const Value& from, ReadContext& context) {
    std::vector<std::string> names;
    for (const FieldInfo* known : type.AllFields()) names.push_back(known->name);
    context.FailUnknown(from, type.name + " field", name, names);
}

/// Calls `read(name, value)` for each field that `from` writes, as a map or by the shorthand, and reports a value of
/// another shape. A record from outside leaves a field alone by writing null.
template <class Function>
void VisitWritten(const TypeInfo& type, const Value& from, ReadContext& context, const Function& read) {
    if (from.IsNull()) return;
    if (from.IsMap()) {
        for (size_t i = 0; i < from.Size(); ++i) {
            if (context.IsAuthored() || !from[i].IsNull()) read(from.Keys()[i], from[i]);
        }
    } else if (context.IsAuthored() && !ShorthandOf(type).empty()) {
        // With the shorthand "size", the value 5 reads like the map {size: 5}. A map never gets
        // here: its keys are always taken as field names.
        read(ShorthandOf(type), from);
    } else {
        context.FailExpected(from, "the fields of " + type.name);
    }
}

/// Our own content names no field that the type lacks; one from outside may be newer than this version.
void FailUnlessFromOutside(const TypeInfo& type, std::string_view name, const Value& from, ReadContext& context) {
    if (context.IsAuthored()) FailUnknownField(type, name, from, context);
}

// Searches in the same order as `FindField`, so that `Check` and `Read` pick the same field when a
// class and its base share a name.
const FieldInfo* FieldNamed(const TypeInfo& type, std::string_view name) {
    const auto found = std::ranges::find(type.fields, name, &FieldInfo::name);
    if (found != type.fields.end()) return &*found;
    return type.base ? FieldNamed(*type.base, name) : nullptr;
}

void RunChecks(const TypeInfo& type, void* self, Checker& checker) {
    if (type.base) RunChecks(*type.base, type.toBase(self), checker);
    if (type.check) type.check(type.checkCallable, self, checker);
}

}  // namespace

std::unique_ptr<Object> TypeInfo::Create() const {
    std::unique_ptr<Object> object(construct ? construct() : nullptr);
    if (object) Stamp(*object);
    return object;
}

// Compares addresses, not names, so a class must have a single description.
bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

void TypeInfo::Read(const Value& from, void* self, ReadContext& context) const {
    VisitWritten(*this, from, context, [&](std::string_view fieldName, const Value& value) {
        const auto [field, address] = FindField(fieldName, self);
        if (!field) return FailUnlessFromOutside(*this, fieldName, value, context);
        field->codec->read(value, address, context);
    });
}

void TypeInfo::Check(const Value& from, ReadContext& context) const {
    VisitWritten(*this, from, context, [&](std::string_view fieldName, const Value& value) {
        const FieldInfo* field = FieldNamed(*this, fieldName);
        if (!field) return FailUnlessFromOutside(*this, fieldName, value, context);
        field->codec->check(value, context);
    });
}

void TypeInfo::Verify(const Value& where, void* self, ReadContext& context) const {
    if (!context.IsChecking()) return;
    bool complete = true;
    VisitFields(*this, self, [&](const FieldInfo& field, void* address) {
        if (!field.required || !field.codec->isEmpty(address)) return;
        complete = false;
        // A text was written, yet the field is still empty, so a second message about a missing
        // field is held back. `complete` is false all the same.
        const bool badNameReported = !where[field.name].Text().empty();
        if (!badNameReported) context.Fail(where, fmt::format("{} needs its field '{}'", name, field.name));
    });
    // The check functions can count on the required fields being filled, because none of them runs
    // otherwise.
    if (!complete) return;
    Checker checker(context, where);
    try {
        RunChecks(*this, self, checker);
    } catch (const std::exception& error) {
        checker.Fail(fmt::format("{}: {}", name, error.what()));
    }
}

Value TypeInfo::Write(const void* self) const {
    Value map = Value::Map();
    // Bases come first and `Set` overwrites, so a field that shares its name with an inherited one
    // replaces that value but keeps its place in the map.
    VisitFields(*this, self,
                [&](const FieldInfo& field, void* address) { map.Set(field.name, field.codec->write(address)); });
    return map;
}

void TypeInfo::Copy(void* to, const void* from) const {
    void* source = const_cast<void*>(from);
    if (base) base->Copy(toBase(to), toBase(source));
    for (const FieldInfo& field : fields) {
        field.codec->copy(field.address(to, field.member), field.address(source, field.member));
    }
}

std::pair<const FieldInfo*, void*> TypeInfo::FindField(std::string_view fieldName, void* self) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return {&field, field.address(self, field.member)};
    }
    if (base) return base->FindField(fieldName, toBase(self));
    return {nullptr, nullptr};
}

// The pointers lead into the `fields` vectors, so adding a field to one of these types can leave
// them dangling.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    auto all = base ? base->AllFields() : std::vector<const FieldInfo*>();
    for (const FieldInfo& field : fields) all.push_back(&field);
    return all;
}

std::vector<const OperationInfo*> TypeInfo::AllOperations() const {
    std::vector<const OperationInfo*> all;
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const OperationInfo& operation : type->operations) all.push_back(&operation);
    }
    return all;
}

FieldInfo& AddField(TypeInfo& type, const char* name, const ErasedCodec& codec, decltype(FieldInfo::address) address,
                    Detail::Bits member) {
    // The reference is good for chaining `Required()`, but only until the next field is added,
    // when the vector may move. The codec is kept by address and must outlive the type.
    return type.fields.emplace_back(name, &codec, address, member);
}

void AddOperation(TypeInfo& type, const char* name, std::initializer_list<ParameterInfo> parameters,
                  decltype(OperationInfo::invoke) invoke, Detail::Bits callable) {
    type.operations.emplace_back(name, parameters, invoke, callable);
}

std::string DataName(const std::type_info& type) {
    if (type == typeid(std::string)) return "text";
    // `__cxa_demangle` allocates with malloc, hence `free`. It gives null on failure, and the raw
    // name then stands in.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    ReplaceAll(name, "(anonymous namespace)::", "");
    // Only a name that begins with the prefix loses it, and then everywhere:
    // "Engine::Box<Engine::Camera>" gives "Box<Camera>", while "DM::Box<Engine::Camera>" gives
    // "DM.Box<Engine.Camera>".
    if (name.starts_with("Engine::")) ReplaceAll(name, "Engine::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

const std::vector<const TypeInfo*>& RegisteredTypes() {
    static const auto types = [] {
        std::vector<const TypeInfo*> sorted;
        // Runs each `describe` inside the initializer of `types`, so none of them may call back
        // into this function.
        for (const auto* entry = g_registrations; entry; entry = entry->next) sorted.push_back(&entry->describe());
        std::ranges::sort(sorted, {}, &TypeInfo::name);
        return sorted;
    }();
    return types;
}

const TypeInfo* FindType(std::string_view name) {
    const auto& types = RegisteredTypes();
    const auto nameOf = [](const TypeInfo* type) -> std::string_view { return type->name; };
    const auto found = std::ranges::lower_bound(types, name, {}, nameOf);
    // `lower_bound` gives the first name not less than the wanted one: among "Camera" and "Light",
    // "Door" lands on "Light", so the name must still be compared.
    return found != types.end() && (*found)->name == name ? *found : nullptr;
}

std::vector<std::string> RegisteredTypeNames(TypeInfo::Kind kind) {
    std::vector<std::string> names;
    for (const TypeInfo* type : RegisteredTypes()) {
        if (type->kind == kind) names.push_back(type->name);
    }
    return names;
}

TypeInfo& Detail::NewTypeInfo(const std::type_info& type) {
    static std::mutex mutex;
    static auto* types = new std::deque<TypeInfo>;
    const std::lock_guard lock(mutex);
    // A deque that grows at its end does not move its elements, so references handed out earlier
    // stay valid. The lock covers only the adding and naming; the caller fills in the rest without
    // it.
    TypeInfo& info = types->emplace_back();
    info.name = DataName(type);
    return info;
}

// Puts itself at the head: A, then B, gives B, A, null. Nothing locks or unlinks, so registrations
// must not be constructed concurrently and must outlive the building of the table.
Detail::Registration::Registration(const TypeInfo& (*describe)())
    : describe(describe), next(std::exchange(g_registrations, this)) {}

}  // namespace Engine
