/*
 * Checks the conversion of dates to and from text, the device clock against game time and the
 * local offset, and which links are passed on to the system. The host of the fixture stands in for
 * the device: it supplies the clock and the offset, and records the links that reach it.
 */
#include "platform/services/device.h"

#include "platform/core/game_clock.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using DeviceTest = RuntimeTest;

TEST(DateTime, ReadsBackItsTextsAndRefusesOthers) {
    const DateTime epoch = DateTime::FromUnixSeconds(0);
    EXPECT_EQ(epoch.StoredText(), "5233041986427387904");
    EXPECT_EQ(DateTime::ParseStored("5233041986427387904"), epoch);
    // Without their top two bits both stored numbers leave 621355968000000000: the first has 2^62
    // added to it, the second has 2^63 taken away.
    EXPECT_EQ(DateTime::ParseStored("-8602016068854775808"), epoch) << "the top two bits are not ticks";
    EXPECT_EQ(DateTime::ParseIso("2026-01-31T09:00:00Z"), DateTime::FromUnixSeconds(1769850000));
    for (const char* bad : {"", "12x", "-1", "99999999999999999999"})
        EXPECT_FALSE(DateTime::ParseStored(bad)) << bad;
    // The last text is 20 characters long, just like a proper one, so checking the length alone
    // would let it through.
    for (const char* bad : {"", "2026-02-30T09:00:00Z", "2026-01-31T24:00:00Z", "2026-13-01T09:00:00Z",
                            "2026-01-31 09:00:00Z", "0000-01-01T00:00:00Z", "not a time of day..."}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST_F(DeviceTest, TheClockFollowsTheFramesAndTheLocalDayTheOffset) {
    // With two hours added this is 23:59:59 on the last day of a leap year, day 366. Two seconds
    // later the local day is 1 while UTC is still in the old year, and the stopped time scale does
    // not hold the clock back.
    host.SetClock(DateTime::FromCalendar(2028, 12, 31, 21, 59, 59));
    host.utcOffsetSeconds = 2 * 3600;
    Time().SetScale(0);
    EXPECT_EQ(LocalNow().DayOfYear(), 366);
    RunFor(2);
    EXPECT_EQ(UtcNow().IsoText(), "2028-12-31T22:00:01Z");
    EXPECT_EQ(LocalNow().DayOfYear(), 1);
}

TEST_F(DeviceTest, OnlyLinksReachTheSystemAndAFailureIsTold) {
    host.unopenableLinks = "app:";
    for (const char* bad : {"", "--help", "/etc/passwd", ":x", "app://page"})
        EXPECT_FALSE(OpenLink(bad)) << bad;
    EXPECT_TRUE(OpenLink("https://example.org"));
    // The five refused texts never reach the host, whereas the unopenable link does and its
    // failure comes back as false.
    EXPECT_THAT(TakeEffects(Effect::Link), testing::ElementsAre("app://page", "https://example.org"));
}

}  // namespace
}  // namespace spud
