/*
 * Turns the target texts of a script into scene objects or pixels. Find tries a reference first,
 * then an index, then a plain path, and the first two call Find again on the part before their
 * mark, so the forms can be chained. Matches are sorted with the visible ones in front, which
 * FindOne, IsVisible and Locate rely on when they look at the first entry alone. Each call walks
 * the scenes afresh, and nothing is kept between calls.
 */
#include "play/targets.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "play/fields.h"
#include "play/screen_place.h"
#include "play/words.h"

namespace Play {
namespace {

using namespace Engine;
using Objects = std::vector<Ref<SceneObject>>;

constexpr size_t kNone = std::string_view::npos;

std::optional<Vec2> ParsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == kNone) return std::nullopt;
    // The second half must be a number to its end, so "1,2,3" is no point, and neither is "1, 2"
    // with its blank.
    const std::optional<double> x = ParseNumber(text.substr(0, comma)), y = ParseNumber(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

// Clone marks come off one at a time until the name fits, so Star(Clone)(Clone) answers to both
// Star and Star(Clone). A pattern with a star at its end compares the beginning only.
bool NameMatches(std::string_view name, std::string_view pattern) {
    constexpr std::string_view kCloneMark = "(Clone)";
    if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
    while (name != pattern && name.ends_with(kCloneMark)) name.remove_suffix(kCloneMark.size());
    return name == pattern;
}

// Works from the last name up through the direct parents. "A/B" fits a B under any A, but "/A/B"
// leaves an empty tail after A, which fits only if A has no parent.
bool PathMatches(const SceneObject* object, std::string_view tail) {
    if (tail.empty()) return !object;  // what is left of a leading "/"
    const size_t slash = tail.rfind('/');
    if (!object || !NameMatches(object->Name(), tail.substr(slash + 1))) return false;
    return slash == kNone || PathMatches(object->ParentObject(), tail.substr(0, slash));
}

void Gather(std::span<const std::unique_ptr<SceneObject>> siblings, Objects& objects) {
    for (const auto& object : siblings) {
        objects.push_back(object.get());
        Gather(object->ChildObjects(), objects);
    }
}

Objects AllObjects() {
    Objects objects;
    for (const Ref<Scene>& scene : Scenes::All()) Gather(scene->Roots(), objects);
    return objects;
}

Objects FindByPath(std::string_view tail) {
    Objects found = AllObjects();
    std::erase_if(found, [&](const auto& object) { return !PathMatches(object.Get(), tail); });
    // Both partitions keep the order within each group: inactive a, unseen b, visible c become b,
    // c, a and then c, b, a.
    std::ranges::stable_partition(found, [](const auto& object) { return object->ActiveInHierarchy(); });
    std::ranges::stable_partition(found, [](const auto& object) { return ScreenPlace::Of(*object).visible; });
    return found;
}

/// "Name[2]".
std::optional<Objects> FindByIndex(std::string_view target) {
    const size_t open = target.rfind('[');
    if (open == kNone || !target.ends_with(']')) return std::nullopt;
    const std::optional<double> index = ParseNumber(target.substr(open + 1, target.size() - open - 2));
    // Brackets without a number are taken as part of a name.
    if (!index) return std::nullopt;
    const Objects found = Targets::Find(target.substr(0, open));
    // Counts from 0 in the sorted order. An index out of range gives an empty list rather than
    // nothing, so Find does not go on to try the text as a path.
    return *index >= 0 && *index < found.size() ? Objects{found[static_cast<size_t>(*index)]} : Objects{};
}

/// "Name>Type.field".
Objects FindByReference(std::string_view holder, std::string_view field) {
    const Objects holders = Targets::Find(holder);
    if (holders.empty()) return {};
    const Value path = ReadField(*holders.front(), field);
    // Only the part before a colon is the path, and it is matched as a path alone, without index
    // or reference marks.
    return path.IsText() ? FindByPath(path.Text().substr(0, path.Text().find(':'))) : Objects{};
}

}  // namespace

Objects Targets::Find(std::string_view target) {
    // Splitting at the last arrow lets references chain: in "A>T.f>U.g" the holder is "A>T.f".
    if (const size_t arrow = target.rfind('>'); arrow != kNone) {
        return FindByReference(target.substr(0, arrow), target.substr(arrow + 1));
    }
    if (const std::optional<Objects> found = FindByIndex(target)) return *found;
    return FindByPath(target);
}

SceneObject& Targets::FindOne(std::string_view target) {
    if (const Objects found = Find(target); !found.empty()) return *found.front();
    std::vector<std::string> names;
    for (const Ref<SceneObject>& object : AllObjects()) names.push_back(object->Name());
    throw Failure("there is no object '{}' (nearest name: '{}')", target,
                  NearestName(target.substr(target.rfind('/') + 1), names));
}

bool Targets::IsVisible(std::string_view target) {
    const Objects found = Find(target);
    // Visible matches come first, so if the first is unseen, all are.
    return !found.empty() && ScreenPlace::Of(*found.front()).visible;
}

Vec2 Targets::Locate(std::string_view target) {
    // The last pixel is one less than the size: on a screen of 1280 by 720, "1,1" gives 1279,719
    // and "0.5,0.5" gives 640,360.
    const auto onScreen = [](Vec2 point) { return glm::clamp(point, Vec2(0), Screen::Size() - 1.0f); };
    if (const std::optional<Vec2> point = ParsePoint(target)) return onScreen(*point * Screen::Size());
    if (const size_t at = target.rfind('@'); at != kNone) {
        const std::optional<Vec2> offset = ParsePoint(target.substr(at + 1));
        if (offset) return onScreen(Locate(target.substr(0, at)) + *offset * Screen::Size());
    }

    const SceneObject& object = FindOne(target);
    if (!object.ActiveInHierarchy()) throw Failure("{} is inactive", object.Path());
    const ScreenPlace place = ScreenPlace::Of(object);
    const Vec2 share = place.center / Screen::Size();
    if (!place.visible) throw Failure("{} cannot be seen (it is at {:.2f},{:.2f})", object.Path(), share.x, share.y);
    return place.center;
}

std::optional<Vec2> Targets::TryLocate(std::string_view target) {
    try {
        return Locate(target);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace Play
