#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spud {

/// A moment of the Gregorian calendar, in the years 1 to 9999.
struct DateTime {
    int64_t ticks = 0;  ///< steps of 100 ns since the start of year 1

    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    /// From exactly the form "2026-01-31T09:00:00Z"; nothing for any other text or a day that does not exist.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// From StoredText's form, whatever its top two bits; nothing for any other text.
    static std::optional<DateTime> ParseStored(std::string_view text);

    std::string IsoText() const;
    /// How the save holds a universal time: the ticks plus 2^62, in decimal.
    std::string StoredText() const;
    /// 1..366
    int DayOfYear() const;
    DateTime PlusSeconds(double seconds) const;
    /// Negative when `other` is the later one.
    double SecondsSince(DateTime other) const;

    bool operator==(const DateTime&) const = default;
};

}  // namespace spud
