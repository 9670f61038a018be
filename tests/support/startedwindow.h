#pragma once

class MainVEK;

// Brings a window to the state the start-up leaves it in: VEK2-232 chosen and
// its model flags set, the operator list loaded from opr.ini in the working
// folder, the defaults and the form rules applied, nothing changed yet.
void prepare_as_started(MainVEK &w);
