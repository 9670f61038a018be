#pragma once

#include "support/simgroups.h"

// The device's real-time clock, its two GPIO pulse counters and its SMS
// counter. The state lives in SimulatedVek::settings, so a test sets and
// reads it there:
//   "rtc"         time as "hh:mm:ss"      (default "12:00:00")
//   "rtc data"    date as "yyyy/mm/dd"    (default "2016/01/01")
//   "count1", "count2", "sms counter"     decimal texts (default "0")
// A write of the time or date is taken apart into numbers as the device does,
// so "at$rtc=8:05:00" reads back as "08:05:00"; a value out of range is
// answered with "ERROR".
void install_clock_group(SimulatedVek &device);
