#pragma once

#include <QString>

class QTime;

// Texts of the log file kept by the USB group of the test page.
namespace logfile {

// The block appended at each start of a log: a rule of 56 hyphens between
// CR LF pairs, the title, seven blanks and the time as hh:mm:ss, and the rule
// again.
QString header_block(const QString &title, const QTime &time);

// The part of a path after its last "/"; the whole path when it holds none.
QString base_name(const QString &path);

} // namespace logfile
