#include "forms/singleline.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

bool breaks_the_line(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0;
}

} // namespace

QString single_line_text(const QString &text, int *cursor)
{
    QString out;
    out.reserve(text.size());
    int removed_before_cursor = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (!breaks_the_line(text.at(i))) {
            out.append(text.at(i));
        } else if (cursor && i < *cursor) {
            ++removed_before_cursor;
        }
    }
    if (cursor)
        *cursor -= removed_before_cursor;
    return out;
}

SingleLineValidator::SingleLineValidator(QLineEdit *edit)
    : QValidator(edit)
    , m_edit(edit)
    , m_inner(const_cast<QValidator *>(edit->validator()))
    , m_shown(edit->text())
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_shown = text; });
    edit->setValidator(this);
}

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    // Only touched when needed: the line edit compares the text it gets back
    // with its own to learn whether it was changed.
    if (std::any_of(input.cbegin(), input.cend(), breaks_the_line)) {
        int cursor = pos;
        const QString kept = single_line_text(input, &cursor);
        // A typed or pasted edit is on the undo history (setText() clears
        // it); when it brought nothing else, refusing it makes the line edit
        // undo it without a signal. It only does so when the text before was
        // acceptable to the field, else the text is cut as any other.
        int shown_cursor = 0;
        QString shown = m_shown;
        if (kept == m_shown && m_edit->isUndoAvailable()
            && (!m_inner || m_inner->validate(shown, shown_cursor) != Invalid))
            return Invalid;
        input = kept;
        pos = cursor;
    }
    return m_inner ? m_inner->validate(input, pos) : Acceptable;
}

void SingleLineValidator::fixup(QString &input) const
{
    if (m_inner)
        m_inner->fixup(input);
    input = single_line_text(input);
}

void keep_line_edits_single_line(QWidget *root)
{
    const auto edits = root->findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        QWidget *owner = edit->parentWidget();
        if (qobject_cast<QAbstractSpinBox *>(owner) || qobject_cast<QComboBox *>(owner))
            continue;
        const QValidator *current = edit->validator();
        if (qobject_cast<const SingleLineValidator *>(current))
            continue;
        new SingleLineValidator(edit);
    }
}
