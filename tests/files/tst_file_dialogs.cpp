// The save dialogs know the type of the file they save: the settings file,
// the phone book export and the log take their extension in the dialog, so the
// name the engineer confirmed, and was asked about replacing, is the file that
// is written.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/mainvek.h"
#include "files/filenames.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/startedwindow.h"
#include "support/testsupport.h"

namespace {

// What the files hold before: an INI text, which a settings save may update.
const QByteArray kOld = "[General]\nold=1\n";

QString work_path(const QString &name)
{
    return QDir::current().absoluteFilePath(name);
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A fresh folder that holds only `name`, with the text kOld.
QString folder_with(const QString &name)
{
    QDir folder(work_path(QStringLiteral("chosen")));
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    QFile f(folder.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(kOld);
    return folder.path();
}

// Types `name` into the file dialog's name field and presses its Save button,
// as the engineer does. The press waits for the dialog's own event loop, where
// a question that it asks can be answered in turn.
ModalDriver::Action type_and_save(const QString &name)
{
    return [name](QWidget *dialog) {
        QTimer::singleShot(0, dialog, [dialog, name] {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
            if (!edit || !save) {
                ModalDriver::pressEscape(dialog);
                QFAIL("not Qt's own save dialog");
            }
            edit->clear();
            QTest::keyClicks(edit, name);
            save->click();
        });
    };
}

// Answers the question whether to replace a file; `by_file_dialog`: the file
// dialog itself must be the one that asks, while it is still open.
ModalDriver::Action answer(QMessageBox::StandardButton button, bool by_file_dialog)
{
    return [button, by_file_dialog](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box || !box->button(button)) {
            ModalDriver::pressEscape(dialog);
            QFAIL("not the question expected");
        }
        const bool asked_by_file_dialog = qobject_cast<QFileDialog *>(box->parentWidget()) != nullptr;
        box->button(button)->click();
        QCOMPARE(asked_by_file_dialog, by_file_dialog);
    };
}

QString g_stand_in_answer;
QString stand_in(bool, const QString &, const QString &)
{
    return g_stand_in_answer;
}

} // namespace

class FileDialogsTest : public QObject
{
    Q_OBJECT

    QScopedPointer<ModalDriver> modal;

private slots:
    void initTestCase()
    {
        // Qt's file dialog keeps its last folder in the user's settings; the
        // tests keep theirs in the working folder.
        qputenv("XDG_CONFIG_HOME", QDir::current().absoluteFilePath(QStringLiteral("config")).toLocal8Bit());
    }

    void init()
    {
        modal.reset(new ModalDriver);
        modal->setUnexpectedGraceMs(1000);
    }

    void cleanup()
    {
        finish_modal_driver(modal);
    }

    void nameTakesTheSuffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("named");
        QTest::newRow("bare name") << "/cfg/first" << "/cfg/first.vek";
        QTest::newRow("suffix given") << "/cfg/first.vek" << "/cfg/first.vek";
        QTest::newRow("own extension") << "/cfg/a.cfg" << "/cfg/a.cfg";
        QTest::newRow("short own extension") << "a.b" << "a.b";
        QTest::newRow("own extension and a dot") << "a.cfg." << "a.cfg";
        QTest::newRow("ends in a dot") << "/cfg/first." << "/cfg/first.vek";
        QTest::newRow("ends in dots") << "first.." << "first.vek";
        QTest::newRow("dotted folder") << "/home/ivan.petrov/first" << "/home/ivan.petrov/first.vek";
        QTest::newRow("version number") << "VEK2-232-0101-0102.05" << "VEK2-232-0101-0102.05.vek";
        QTest::newRow("sentence") << QString::fromUtf8("Завод №1. Цех 2") << QString::fromUtf8("Завод №1. Цех 2.vek");
        QTest::newRow("hidden name") << "/cfg/.txt" << "/cfg/.txt";
        QTest::newRow("cancelled") << QString() << QString();
    }

    void nameTakesTheSuffix()
    {
        QFETCH(QString, chosen);
        QTEST(filenames::with_suffix(chosen, QStringLiteral("vek")), "named");
    }

    // The dialog adds the suffix before it looks for the file, so it asks
    // before it replaces one; a name with its own extension keeps it.
    void dialogAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("feature");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("replace");
        QTest::newRow("settings, replaced") << "settings" << "first" << "first.vek" << true;
        QTest::newRow("settings, kept") << "settings" << "first" << "first.vek" << false;
        QTest::newRow("settings, own extension") << "settings" << "site.cfg" << "site.cfg" << true;
        QTest::newRow("settings, name ends in a dot") << "settings" << "first." << "first.vek" << true;
        QTest::newRow("settings, version number") << "settings" << "VEK2-232-0102.05" << "VEK2-232-0102.05.vek" << true;
        QTest::newRow("phone book, replaced") << "phone book" << "phones" << "phones.txt" << true;
        QTest::newRow("phone book, kept") << "phone book" << "phones" << "phones.txt" << false;
    }

    void dialogAsksBeforeReplacing()
    {
        QFETCH(QString, feature);
        QFETCH(QString, typed);
        QFETCH(QString, target);
        QFETCH(bool, replace);
        const QDir folder(folder_with(target));
        const QString path = folder.filePath(target);

        MainVEK w;
        prepare_as_started(w);
        const QString current = folder.filePath(QStringLiteral("current.vek"));
        w.file_name_setting = current;
        w.file_name_log = folder.filePath(QStringLiteral("log.txt"));

        modal->then(type_and_save(typed)).then(answer(replace ? QMessageBox::Yes : QMessageBox::No, true));
        if (!replace)
            modal->escape(); // the dialog is still open: cancelled
        if (feature == QLatin1String("settings"))
            w.form()->pushButton_save_to_file->click();
        else
            w.form()->pushButton_save_nimber_names->click();

        QCOMPARE(modal->seen().size(), replace ? 2 : 3);
        QVERIFY(modal->seen().at(0).className.contains(QLatin1String("FileDialog")));
        const QString question = modal->seen().at(1).text(QStringLiteral("qt_msgbox_label"));
        QVERIFY2(question.startsWith(target + QStringLiteral(" already exists")), qPrintable(question));

        QStringList files{target};
        if (!replace) {
            QCOMPARE(contents(path), kOld);
            QCOMPARE(w.file_name_setting, current);
        } else if (feature == QLatin1String("settings")) {
            QVERIFY(contents(path).contains("comboBox_device_name="));
            QCOMPARE(w.file_name_setting, path);
            files << target + QLatin1Char('2');
        } else {
            QVERIFY(contents(path).startsWith(QString::fromUtf8("Номер 1: ").toLocal8Bit()));
            QCOMPARE(w.file_name_setting, path);
        }
        // Nothing was written under the name as typed.
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), files);
    }

    // The log is appended to: choosing an existing log, by its name without
    // the suffix too, asks no question about replacing it and keeps what it
    // held.
    void existingLogGoesOnWithoutAQuestion()
    {
        const QDir folder(folder_with(QStringLiteral("run.txt")));
        const QString path = folder.filePath(QStringLiteral("run.txt"));
        MainVEK w;
        prepare_as_started(w);
        w.file_name_log = folder.filePath(QStringLiteral("log.txt"));

        modal->then(type_and_save(QStringLiteral("run")));
        w.form()->pushButton_start_log->click();
        QCOMPARE(modal->seen().size(), 1);
        QCOMPARE(w.file_name_log, path);
        QVERIFY(contents(path).startsWith(kOld + "\r\n---") || contents(path).startsWith(kOld + "\r\r\n---"));
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), QStringList{"run.txt"});
    }

    // A dialog that hands over the name without the suffix has not asked
    // about the file written; the question is asked all the same.
    void nameWithoutSuffixIsAskedAbout()
    {
        const QDir folder(folder_with(QStringLiteral("first.vek")));
        const QString path = folder.filePath(QStringLiteral("first.vek"));
        MainVEK w;
        prepare_as_started(w);
        w.file_dialog = stand_in;
        g_stand_in_answer = folder.filePath(QStringLiteral("first"));

        modal->then(answer(QMessageBox::No, false));
        w.form()->pushButton_save_1->click();
        QCOMPARE(modal->seen().size(), 1);
        QVERIFY(modal->seen().at(0).text(QStringLiteral("qt_msgbox_label")).startsWith(QStringLiteral("first.vek already exists")));
        QCOMPARE(contents(path), kOld);
        QVERIFY(w.file_name_setting.isEmpty());

        modal->then(answer(QMessageBox::Yes, false));
        w.form()->pushButton_save_1->click();
        QCOMPARE(modal->seen().size(), 2);
        QVERIFY(contents(path).contains("comboBox_device_name="));
        QCOMPARE(w.file_name_setting, path);
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), (QStringList{"first.vek", "first.vek2"}));
    }
};

VEK_TEST_MAIN(FileDialogsTest)
#include "tst_file_dialogs.moc"
