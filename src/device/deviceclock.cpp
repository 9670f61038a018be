/*
 * Advances a displayed date and time by one second in place, carrying from seconds up to the year,
 * which wraps from 2099 to 2009.
 */
#include "device/deviceclock.h"

bool clock_tick(ClockFields &c)
{
    const int previous_minute = c.minutes;
    if (++c.seconds >= 60) {
        c.seconds = 0;
        ++c.minutes;
    }
    if (c.minutes >= 60) {
        c.minutes = 0;
        ++c.hours;
    }
    if (c.hours >= 24) {
        c.hours = 0;
        ++c.day;
        if (c.day > 31) {
            c.day = 1;
            if (++c.month > 12) {
                c.month = 1;
                if (++c.year > 2099)
                    c.year = 2009;
            }
        } else if (c.day == 31 && (c.month == 4 || c.month == 6 || c.month == 9 || c.month == 11)) {
            c.day = 1;
            ++c.month;
        }
        // Runs only after a day change: the day after 28 February 2023 becomes 1 March, while 2024
        // keeps its 29th.
        if (c.month == 2 && c.day > ((c.year % 4 == 0) ? 29 : 28)) {
            c.day = 1;
            c.month = 3;
        }
    }
    return c.minutes != previous_minute;
}
