#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/json.h"
#include "framework/content/data_asset_addressable.h"
#include "worlds/scrivel_tanzor/catalogue/week.h"

/// What the colouring world's and the jigsaw world's catalogues have in common.
namespace Catalogues {

inline constexpr char kNoId[] = "null";

/// What the category file remembers of one category. `Category` names the key of its ids.
template <class Category>
struct CategoryRecord {
    static void Describe(Engine::Type<CategoryRecord>& type) {
        type.Field("categoryId", &CategoryRecord::categoryId);
        type.Field(Category::kIdsKey, &CategoryRecord::ids);
    }

    std::string categoryId;
    std::vector<std::string> ids;
};

template <class Category>
struct CategoryFile {
    static void Describe(Engine::Type<CategoryFile>& type) { type.Field("categories", &CategoryFile::categories); }

    std::optional<std::vector<CategoryRecord<Category>>> categories;
};

/// The base of a world's category.
template <class ElementType>
struct CategoryOf {
    using Element = ElementType;

    std::vector<std::string> ElementIds() const {
        std::vector<std::string> ids;
        for (const Element& element : elements) ids.push_back(element.id.empty() ? kNoId : element.id);
        return ids;
    }

    std::string id;
    bool isNew = false;  ///< the authored mark counts only until there is a category file
    std::vector<Element> elements;
};

// A file of the data folder. Reading gives nothing when it is missing; a failed write is logged.
Engine::Task<std::optional<std::string>> ReadDataFile(std::string fileName);
void WriteDataFile(const std::string& fileName, const std::string& text);
void TraceNewMark(const std::string& categoryId, bool isNew);

/// A world's categories, with their new marks and the element of the week. `Self` gives `kFileName`.
template <class Self, class Category>
class PictureCatalogue : public DataAssetAddressable<Self> {
public:
    using Element = typename Category::Element;

    /// Marks as new the categories whose elements differ from those in the category file, raises
    /// `OnCategoriesComparedWithLocal`, and writes the file anew. A damaged file changes no mark.
    Engine::Routine CompareCategoriesSetNewAndSaveToLocalCR() {
        comparedWithLocal = false;
        const std::optional<std::string> text = co_await ReadDataFile(Self::kFileName);
        const auto file = text ? Engine::FromJson<CategoryFile<Category>>(*text) : std::nullopt;
        for (Category* category : Categories()) {
            if (file && file->categories) category->isNew = DiffersFrom(*file->categories, *category);
            TraceNewMark(category->id, category->isNew);
        }
        if (Self::kWaitsAFrameAfterComparing) co_await Engine::NextFrame{};
        OnCategoriesComparedWithLocal.InvokeAndClear();
        SaveCategoriesToJson();
        comparedWithLocal = true;
    }

    void SaveCategoriesToJson() const {
        std::vector<CategoryRecord<Category>> records;
        for (const auto& slot : categories) {
            records.push_back(slot ? CategoryRecord<Category>{slot->id, slot->ElementIds()}
                                   : CategoryRecord<Category>{kNoId});
        }
        WriteDataFile(Self::kFileName, Engine::ToJson(CategoryFile<Category>{std::move(records)}));
    }

    /// The slots that hold one, in menu order.
    std::vector<Category*> Categories() {
        std::vector<Category*> present;
        for (auto& slot : categories) {
            if (slot) present.push_back(&*slot);
        }
        return present;
    }

    /// Null when there is none with that id.
    Category* FindCategory(const std::string& id) {
        const std::vector<Category*> present = Categories();
        const auto found = std::ranges::find(present, id, &Category::id);
        return found == present.end() ? nullptr : *found;
    }

    std::vector<std::optional<Category>> categories;
    Engine::Event<> OnCategoriesComparedWithLocal;
    bool comparedWithLocal = false;

protected:
    /// That of the first entry whose dates hold today, else this week's pick. Null when there is nothing to pick.
    template <class Entry>
    Element* ElementOfTheWeek(std::vector<Entry>& entries) {
        const auto dated = std::ranges::find_if(entries, &DateWindow::IsInRange);
        if (dated != entries.end()) return &dated->data;
        if (categories.empty()) return nullptr;

        const auto pick = [](const auto& list) {
            return ProceduralWeekSelector(static_cast<int>(list.size())).Calculate();
        };
        auto& chosen = categories[pick(categories)];
        if (chosen && !chosen->elements.empty()) return &chosen->elements[pick(chosen->elements)];
        auto& first = categories.front();
        return first && !first->elements.empty() ? &first->elements.front() : nullptr;
    }

private:
    static bool DiffersFrom(const std::vector<CategoryRecord<Category>>& records, const Category& category) {
        const auto record = std::ranges::find(records, category.id, &CategoryRecord<Category>::categoryId);
        return record == records.end() || record->ids != category.ElementIds();
    }
};

}  // namespace Catalogues
