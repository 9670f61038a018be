#include "dialogs/messagetext.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace messagetext {

namespace {

bool is_separator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The folders of a path, each with the separator that ends it, then the file.
QStringList path_pieces(const QString &name)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : name) {
        piece += c;
        if (is_separator(c)) {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

// A piece too wide for a line, split between characters (never inside one
// that is drawn from several code points) into runs that each fit.
QStringList split_to_width(const QString &piece, const QFontMetrics &metrics, int width)
{
    QStringList runs;
    QString run;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, piece);
    int start = 0;
    while (start < piece.size()) {
        int end = graphemes.toNextBoundary();
        if (end < 0)
            end = piece.size();
        const QString character = piece.mid(start, end - start);
        if (!run.isEmpty() && metrics.horizontalAdvance(run + character) > width) {
            runs << run;
            run.clear();
        }
        run += character;
        start = end;
    }
    if (!run.isEmpty())
        runs << run;
    return runs;
}

// A name's line as rich text: blanks stay as they are and do not let the
// label break the line again.
QString line_markup(const QString &line)
{
    return line.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

} // namespace

QStringList name_lines(const QString &name, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString &piece : path_pieces(name)) {
        if (metrics.horizontalAdvance(line + piece) <= width) {
            line += piece;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        if (metrics.horizontalAdvance(piece) <= width) {
            line = piece;
            continue;
        }
        QStringList runs = split_to_width(piece, metrics, width);
        line = runs.takeLast(); // what follows may still join the last run
        lines << runs;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

QString with_names(const QString &text, const QStringList &names, const QFontMetrics &metrics, int width)
{
    QString message = text;
    for (const QString &name : names) {
        for (const QString &line : name_lines(name, metrics, width))
            message += QStringLiteral("<br>") + line_markup(line);
    }
    return message;
}

} // namespace messagetext
