#pragma once

#include <QString>

#include "device/portlister.h"

// Which listed ports the device scan may probe: "COM" ports (as the lister
// counts them) on the "USB" bus, both compared case-sensitively. Built-in
// ports and adapters on other buses are left to the terminal.
bool port_is_scan_candidate(const PortRecord &record);

// The listed port that a shown name (as `port_shown_name` gives it) stands
// for: the port of that exact name, else the first whose shown name it is.
// Empty when no listed port matches, so that nothing unlisted is opened.
QString listed_port_for(const PortLister &lister, const QString &shown_name);
