/*
 * Chooses what is featured, either by a date window or by a number drawn from the week.
 */
#include "worlds/scrivel_tanzor/catalogue/week.h"

#include "engine/device/clock.h"
#include "engine/math/random_generator.h"
#include "framework/utilities/time_utility.h"

using namespace Engine;

int ProceduralWeekSelector::Calculate() const {
    constexpr Date kFirstThursday{2019, 1, 3};
    constexpr int kSeedStep = 83;
    // Thursday 10 January 2019 is day 7 and opens week 1; the day before is day 6, still week 0.
    const int week = Clock::Today().DaysSince(kFirstThursday) / 7;
    const int index =
        static_cast<int>(RandomGenerator(week * kSeedStep).Value() * static_cast<float>(numberOfElements));
    // A count of 0 gives 0, which is no valid index, so callers test for an empty list first.
    return std::max(std::min(index, numberOfElements - 1), 0);
}

bool Catalogues::DateWindow::IsInRange() const {
    const auto isUnset = [](const std::string& date) { return date.empty() || date == kExample; };
    if (isUnset(startingDate) || isUnset(endingDate)) return true;
    using namespace QY::Functions::Date;
    return DateIsBetweenRange(Clock::Now(), ToDateTime(startingDate, kExample), ToDateTime(endingDate, kExample));
}
