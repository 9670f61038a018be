#pragma once

// Pumps the event loop for msec milliseconds in a nested loop that sleeps
// between events. It returns early when the application is asked to quit, so a
// pause never outlives the program's end.
void wait_in_event_loop(int msec);
