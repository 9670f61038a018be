#pragma once

// The displayed device clock runs by itself between reads of the device's
// RTC: one tick a second. The date rules are the device's own: months of 30
// days after April, June, September and November, February of 29 days in
// every year divisible by 4, and the years 2009 to 2099.
struct ClockFields
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int day = 0;
    int month = 0;
    int year = 0;
};

// Advances the clock by one second. Returns true when the minute changed.
bool clock_tick(ClockFields &clock);
