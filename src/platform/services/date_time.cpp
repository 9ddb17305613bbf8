/*
 * Converts between calendar dates, text and a count of ticks since the first day of year 1.
 * FromCalendar and DayOf do the calendar work, and the other conversions build on them. ISO text
 * holds whole seconds, while stored text keeps every tick.
 */
#include "platform/services/date_time.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>

#include "platform/core/format.h"

namespace spud {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kTicksPerDay = kTicksPerSecond * kSecondsPerDay;
// Added to the ticks in stored text and masked off again by ParseStored.
constexpr int64_t kUniversalBit = int64_t{1} << 62;
constexpr chrono::sys_days kFirstDay{chrono::year{1} / 1 / 1};

chrono::sys_days DayOf(DateTime time) { return kFirstDay + chrono::days{time.ticks / kTicksPerDay}; }

}  // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    // Does not check its fields: 30 February 2026 becomes 2 March. ParseIso relies on this to
    // notice bad dates.
    const int64_t days = (chrono::sys_days{chrono::year{year} / month / day} - kFirstDay).count();
    return {(((days * 24 + hour) * 60 + minute) * 60 + second) * kTicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) { return FromCalendar(1970, 1, 1).PlusSeconds(seconds); }

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // The fixed length also keeps the substr calls below within the text.
    if (text.size() != std::string_view("2026-01-31T09:00:00Z").size()) return std::nullopt;
    const auto field = [text](size_t at, size_t digits) {
        // A field that is not a number counts as 0, and the comparison below rejects it.
        return ParseInt(text.substr(at, digits)).value_or(0);
    };
    const DateTime time =
        FromCalendar(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // Whatever is wrong with the text, from a separator to the 30th of February, it does not come back the
    // same.
    if (time.ticks < 0 || time.IsoText() != text) return std::nullopt;
    return time;
}

std::optional<DateTime> DateTime::ParseStored(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // Drops bit 62 and the sign, so the ticks cannot be negative and text without the bit reads
    // the same.
    const DateTime time{value & (kUniversalBit - 1)};
    // Trailing characters are refused too.
    if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
    // Keeps the year to the four digits that IsoText writes.
    if (time.ticks >= FromCalendar(10000, 1, 1).ticks) return std::nullopt;
    return time;
}

std::string DateTime::IsoText() const {
    const chrono::year_month_day date{DayOf(*this)};
    // 09:30:00 gives 34200, which splits into 34200 / 3600 = 9 hours and 34200 / 60 % 60 = 30
    // minutes.
    const int64_t second = ticks / kTicksPerSecond % kSecondsPerDay;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), second / 3600,
                       second / 60 % 60, second % 60);
}

std::string DateTime::StoredText() const { return std::to_string(ticks + kUniversalBit); }

int DateTime::DayOfYear() const {
    const chrono::sys_days day = DayOf(*this);
    const chrono::sys_days newYear{chrono::year_month_day{day}.year() / 1 / 1};
    // Counted from 1, so 1 February is day 32.
    return static_cast<int>((day - newYear).count()) + 1;
}

DateTime DateTime::PlusSeconds(double seconds) const {
    // Rounds to the nearest tick, since a cast would cut off a fraction such as .9999.
    return {ticks + std::llround(seconds * kTicksPerSecond)};
}

double DateTime::SecondsSince(DateTime other) const {
    // The cast comes before the division to keep fractions: 5,000,000 ticks are 0.5 seconds.
    // Negative if `other` is later.
    return static_cast<double>(ticks - other.ticks) / kTicksPerSecond;
}

}  // namespace spud
