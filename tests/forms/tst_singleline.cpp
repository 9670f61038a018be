// Single-line fields: no line edit of the main window holds a carriage return,
// a line feed or a NUL, however the text gets there, so that what a field
// shows is what is saved and sent. Pasting nothing but line breaks is no
// change at all.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/startedwindow.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

namespace {

// The line edits of the main form: all but those inside spin boxes, time
// edits and combo boxes, which their owners keep. (The dialogs check their
// fields when they are closed.)
QList<QLineEdit *> form_line_edits(MainVEK &w)
{
    QList<QLineEdit *> edits;
    for (QLineEdit *edit : w.form()->centralWidget->findChildren<QLineEdit *>()) {
        QWidget *owner = edit->parentWidget();
        if (!qobject_cast<QAbstractSpinBox *>(owner) && !qobject_cast<QComboBox *>(owner))
            edits << edit;
    }
    return edits;
}

// A field that takes the user's input: enabled (with its parents) and not
// read-only, empty, with the cursor at its end.
void make_editable(QLineEdit *edit)
{
    for (QWidget *w = edit; w; w = w->parentWidget())
        w->setEnabled(true);
    edit->setReadOnly(false);
    edit->clear();
}

enum Way { SetText, Insert, Paste, PasteKeys, Typing };

void enter(QLineEdit *edit, Way way, const QString &text)
{
    switch (way) {
    case SetText:
        edit->setText(text);
        break;
    case Insert:
        edit->insert(text);
        break;
    case Paste:
        QApplication::clipboard()->setText(text);
        edit->paste();
        break;
    case PasteKeys:
        QApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
        break;
    case Typing:
        // Keys whose text is a line break or a NUL, as a keyboard or an input
        // method may send them.
        for (const QChar c : text) {
            if (c.isPrint()) {
                QTest::keyClick(edit, c.toLatin1());
                continue;
            }
            const Qt::Key key = c == QLatin1Char('\r') ? Qt::Key_Return
                                : c == QLatin1Char('\n') ? Qt::Key_Enter
                                                         : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
        }
        break;
    }
}

bool holds_a_break(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

} // namespace

class TestSingleLine : public QObject
{
    Q_OBJECT

private slots:
    void everyFieldKeepsOneLine_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept"); // what a phone name shows
        const QString nul(QChar(0));
        const struct {
            const char *name;
            Way way;
        } ways[] = {{"setText", SetText}, {"insert", Insert}, {"clipboard", Paste},
                    {"paste keys", PasteKeys}, {"typing", Typing}};
        for (const auto &w : ways) {
            QTest::addRow("%s, CR LF at the end", w.name) << int(w.way) << "Office\r\n" << "Office";
            QTest::addRow("%s, every break inside", w.name)
                << int(w.way) << QString("1\n2\r3\r\n4" + nul + "5") << "12345";
        }
    }

    void everyFieldKeepsOneLine()
    {
        QFETCH(int, way);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        // A Return key ends the editing of a field, and the field's own check
        // may then say what is wrong with its value.
        WarningCloser closer;
        MainVEK w;
        prepare_as_started(w);
        const QList<QLineEdit *> edits = form_line_edits(w);
        QVERIFY(edits.size() >= 70);
        int names = 0;
        for (QLineEdit *edit : edits) {
            make_editable(edit);
            enter(edit, Way(way), text);
            QVERIFY2(!holds_a_break(edit->text()), qPrintable(edit->objectName()));
            // A phone name is free text: the rest of what came in stays whole.
            if (edit->objectName().startsWith(QLatin1String("lineEdit_phone_name_"))) {
                QCOMPARE(edit->text(), kept);
                ++names;
            }
        }
        QCOMPARE(names, 14);
    }

    // What an edit with line breaks does to a field, to its signal and to the
    // settings-changed flag; a field's own validator still judges the rest.
    void breaksAreNoChange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("signalCount");
        const QString word = QStringLiteral("lineEdit_code_word");
        const QString pin = QStringLiteral("lineEdit_pin_code_sim1");
        QTest::newRow("only breaks pasted") << word << "word" << int(Paste) << "\r\n" << "word" << 0;
        QTest::newRow("only a NUL inserted") << word << "word" << int(Insert) << QString(QChar(0)) << "word" << 0;
        QTest::newRow("text and breaks pasted") << word << "word" << int(Paste) << "x\r\n" << "wordx" << 1;
        QTest::newRow("set with breaks") << word << "word" << int(SetText) << "ab\r\n" << "ab" << 1;
        QTest::newRow("pin, only a break pasted") << pin << "12" << int(Paste) << "\n" << "12" << 0;
        QTest::newRow("pin, digits and breaks pasted") << pin << "12" << int(Paste) << "3\r\n" << "123" << 1;
        QTest::newRow("pin, a letter still refused") << pin << "12" << int(Paste) << "a\n" << "12" << 0;
    }

    void breaksAreNoChange()
    {
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(int, way);
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        QFETCH(int, signalCount);
        MainVEK w;
        prepare_as_started(w);
        auto *edit = w.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        for (QWidget *p = edit; p; p = p->parentWidget())
            p->setEnabled(true);
        edit->setText(start);
        w.settings_changed = false;
        QSignalSpy changed(edit, &QLineEdit::textChanged);
        enter(edit, Way(way), entered);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(changed.count(), signalCount);
        if (signalCount)
            QCOMPARE(changed.last().first().toString(), shown);
        QCOMPARE(w.settings_changed, signalCount > 0);
    }
};

VEK_TEST_MAIN(TestSingleLine)
#include "tst_singleline.moc"
