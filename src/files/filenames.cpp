/*
 * Gives a file name a default suffix by judging only the part behind the last slash, so the folder
 * part comes back as it was passed in.
 */
#include "files/filenames.h"

#include <QDir>

namespace filenames {

QString with_suffix(const QString &path, const QString &suffix)
{
    if (path.isEmpty() || suffix.isEmpty())
        return path;
    // The conversion swaps separators one for one, so the index found in the converted copy also
    // fits `path`.
    const int name_start = QDir::fromNativeSeparators(path).lastIndexOf(QLatin1Char('/')) + 1;
    QString name = path.mid(name_start);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return path;
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // A name of dots alone, such as "...", has nothing left to put a suffix on.
    if (name.isEmpty())
        return path;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString extension = name.mid(dot + 1);
        bool letter = false;
        bool blank = false;
        for (const QChar c : extension) {
            letter = letter || c.isLetter();
            blank = blank || c.isSpace();
        }
        if (letter && !blank)
            return path.left(name_start) + name;
    }
    return path.left(name_start) + name + QLatin1Char('.') + suffix;
}

} // namespace filenames
