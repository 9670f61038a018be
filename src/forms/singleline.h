#pragma once

#include <QPointer>
#include <QString>
#include <QValidator>

class QLineEdit;
class QWidget;

// Every line of a settings file holds one value, every device command ends at
// its carriage return and the device takes no NUL: a field that is saved or
// sent must never hold one of these, or what it shows would be saved as
// something that does not load back (or reach the device) unchanged.

// `text` without carriage returns, line feeds and NULs; `cursor`, when given,
// is moved back by the characters removed before it.
QString single_line_text(const QString &text, int *cursor = nullptr);

// The input filter of a single-line field: removes line breaks and NULs from
// whatever reaches the field (typing, paste, drop, insert() and setText()),
// then lets the field's own validator, if any, judge the rest. The field
// shows, and signals once, the text without them. An edit that brings nothing
// but line breaks is undone as a whole and signals nothing, so that it does
// not count as a change.
class SingleLineValidator : public QValidator
{
    Q_OBJECT
public:
    // Becomes the validator of `edit`, around the one it has.
    explicit SingleLineValidator(QLineEdit *edit);
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    QLineEdit *m_edit;
    QPointer<QValidator> m_inner;
    // The text the field showed after its last change.
    QString m_shown;
};

// Gives every line edit under `root` the filter, around the validator it has.
// Line edits inside spin boxes, time edits and combo boxes are left to their
// owners. A validator set on a field later replaces the filter, so this runs
// once the fields have their own validators.
void keep_line_edits_single_line(QWidget *root);
