#pragma once

#include <string>

#include "engine/core/type.h"

/// Picks the same index all week, on every device. A week starts on Thursday.
class ProceduralWeekSelector {
public:
    explicit ProceduralWeekSelector(int numberOfElements = 0) : numberOfElements(numberOfElements) {}

    int Calculate() const;
    int Calculate(int count) {
        numberOfElements = count;
        return Calculate();
    }

    int numberOfElements;
};

namespace Catalogues {

/// The days on which an element is featured: from the start of the first to the first instant of the last.
struct DateWindow {
    static constexpr char kExample[] = "dd-MM-yyyy";

    /// Also true when a date is empty or still the example.
    bool IsInRange() const;

    std::string startingDate = kExample;
    std::string endingDate = kExample;
};

/// Features `data` within its dates.
template <class Element>
struct WeeklyEntry : DateWindow {
    static void Describe(Engine::Type<WeeklyEntry>& type) {
        type.Field("startingDate", &WeeklyEntry::startingDate);
        type.Field("endingDate", &WeeklyEntry::endingDate);
        type.Field("data", &WeeklyEntry::data);
    }

    Element data;
};

}  // namespace Catalogues
