#pragma once

#include <QString>
#include <QStringList>

class QFontMetrics;

// Messages that name files or fields: the names go on lines of their own
// below the message, laid out for a label of a given width so that every
// character of a name is shown.
namespace messagetext {

// The lines of one name, as plain text, none wider than `width` in `metrics`.
// A path breaks after its folder separators, as few times as the width
// allows; a folder or file name that is wider than a line on its own is split
// between its characters rather than shortened.
QStringList name_lines(const QString &name, const QFontMetrics &metrics, int width);

// The rich text of `text` followed by each name on lines of its own. The text
// is taken as rich text as it stands; the names are shown exactly as given.
QString with_names(const QString &text, const QStringList &names, const QFontMetrics &metrics, int width);

} // namespace messagetext
