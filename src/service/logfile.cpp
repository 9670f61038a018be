/*
 * Builds the log's header text and shortens paths, without touching files.
 */
#include "service/logfile.h"

#include <QTime>

namespace logfile {

QString header_block(const QString &title, const QTime &time)
{
    const QString rule = QStringLiteral("\r\n") + QString(56, QLatin1Char('-')) + QStringLiteral("\r\n");
    return rule + title + QStringLiteral("       ") + time.toString(QStringLiteral("hh:mm:ss")) + rule;
}

QString base_name(const QString &path)
{
    // Without a slash, -1 + 1 = 0 keeps the whole path.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace logfile
