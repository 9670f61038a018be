#pragma once

// Settings groups of the simulated VEK device. Each feature that moves a group
// of settings between the device and the form installs its group here, so the
// simulated device keeps that group's state: a write followed by a read
// returns what was written. Each group lives in its own simgroup_<name>.cpp.
//
//   void install_<name>_group(SimulatedVek &device);
//
// An installer appends one handler to SimulatedVek::groups; the handler keeps
// its state in SimulatedVek::settings (keyed by the command word) or in state
// captured by the handler, and returns a null QByteArray for commands that
// are not its own.
class SimulatedVek;
