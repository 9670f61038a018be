// Qt's own texts follow the language: in Russian the save dialog's buttons,
// its question whether to replace a file and the buttons of that question are
// Russian like the program's own texts; back in English they are English.
// Without Qt's translation file the program's texts still switch.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/modaldriver.h"
#include "support/startedwindow.h"
#include "support/testsupport.h"

namespace {

QString builtTranslations()
{
    return qEnvironmentVariable("VEK_TEST_BINARY_DIR") + QStringLiteral("/translations");
}

QString withoutAmpersand(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// What the engineer read during one save.
struct SaveTexts
{
    QString caption;  // the program's
    QString save;     // Qt's, from here on
    QString cancel;
    QString question;
    QString yes;
    QString no;
};

// Notes the save dialog's caption and buttons, then types `name` and presses
// Save. The press waits for the dialog's own event loop, where the question it
// asks can be answered in turn.
ModalDriver::Action typeAndSave(const QString &name, SaveTexts *seen)
{
    return [name, seen](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        QPushButton *cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
        if (!edit || !save || !cancel) {
            ModalDriver::pressEscape(dialog);
            QFAIL("not Qt's own save dialog");
        }
        seen->caption = dialog->windowTitle();
        seen->save = withoutAmpersand(save->text());
        seen->cancel = withoutAmpersand(cancel->text());
        QTimer::singleShot(0, dialog, [edit, save, name] {
            edit->clear();
            QTest::keyClicks(edit, name);
            save->click();
        });
    };
}

// Notes the question whether to replace the file, and refuses.
ModalDriver::Action refuseReplacing(SaveTexts *seen)
{
    return [seen](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box || !box->button(QMessageBox::Yes) || !box->button(QMessageBox::No)) {
            ModalDriver::pressEscape(dialog);
            QFAIL("not the question whether to replace the file");
        }
        seen->question = box->text();
        seen->yes = withoutAmpersand(box->button(QMessageBox::Yes)->text());
        seen->no = withoutAmpersand(box->button(QMessageBox::No)->text());
        box->button(QMessageBox::No)->click();
    };
}

} // namespace

class LanguageQtTest : public QObject
{
    Q_OBJECT

    QScopedPointer<ModalDriver> modal;

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(builtTranslations() + "/VEK2_control_ru.qm"), "translations are not built");
        if (!QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qtbase_ru.qm"))
            QSKIP("Qt's own Russian translation qtbase_ru.qm is not installed (Debian: qttranslations5-l10n)");
        // Qt's file dialog keeps its last folder in the user's settings; the
        // test keeps it in the working folder.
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

    void saveDialogSpeaksTheLanguage_data()
    {
        QTest::addColumn<QList<int>>("languages");   // chosen in the box in turn
        QTest::addColumn<bool>("atStartUp");         // the last one as the start-up restores it
        QTest::addColumn<bool>("qtFileAtLast");      // Qt's translations present for the last one
        QTest::addColumn<bool>("russian");           // the program's texts
        QTest::addColumn<bool>("russianQt");         // Qt's texts

        QTest::newRow("Russian") << QList<int>{1} << false << true << true << true;
        QTest::newRow("Russian at start-up") << QList<int>{1} << true << true << true << true;
        QTest::newRow("back to English") << QList<int>{1, 0} << false << true << false << false;
        QTest::newRow("English at start-up after Russian") << QList<int>{1, 0} << true << true << false << false;
        // The program's texts switch; Qt's stay English, also when Russian
        // ones were loaded before, and nothing is reported.
        QTest::newRow("Russian without Qt's file") << QList<int>{1} << false << false << true << false;
        QTest::newRow("Russian again without Qt's file") << QList<int>{1, 1} << false << false << true << false;
    }

    void saveDialogSpeaksTheLanguage()
    {
        QFETCH(QList<int>, languages);
        QFETCH(bool, atStartUp);
        QFETCH(bool, qtFileAtLast);
        QFETCH(bool, russian);
        QFETCH(bool, russianQt);

        QDir folder(QDir::current().absoluteFilePath(QStringLiteral("chosen")));
        folder.removeRecursively();
        QVERIFY(QDir().mkpath(folder.path()));
        QFile old(folder.filePath(QStringLiteral("first.vek")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[General]\nold=1\n");
        old.close();

        MainVEK w;
        prepare_as_started(w);
        w.translations_dir = builtTranslations();
        for (int i = 0; i < languages.size(); ++i) {
            if (i == languages.size() - 1 && !qtFileAtLast)
                w.qt_translations_dir = QDir::current().absoluteFilePath(QStringLiteral("no-such-folder"));
            if (i == languages.size() - 1 && atStartUp) {
                w.form()->comboBox_language->setCurrentIndex(languages.at(i));
                QVERIFY(QMetaObject::invokeMethod(&w, "retranslateStrings"));
            } else {
                emit w.form()->comboBox_language->activated(languages.at(i));
            }
        }
        w.file_name_setting = folder.filePath(QStringLiteral("current.vek"));

        // Qt's file dialog asks the question itself.
        SaveTexts dialog;
        modal->then(typeAndSave(QStringLiteral("first"), &dialog)).then(refuseReplacing(&dialog)).escape();
        w.form()->pushButton_save_to_file->click();
        QCOMPARE(modal->seen().size(), 3);
        QCOMPARE(dialog.caption, QString::fromUtf8(russian ? "Открыть файл" : "Open file"));
        QCOMPARE(dialog.save, QString::fromUtf8(russianQt ? "Сохранить" : "Save"));
        QCOMPARE(dialog.cancel, QString::fromUtf8(russianQt ? "Отмена" : "Cancel"));
        const QString qtQuestion = QString::fromUtf8(russianQt ? "first.vek уже существует." : "first.vek already exists.");
        QVERIFY2(dialog.question.startsWith(qtQuestion), qPrintable(dialog.question));
        QCOMPARE(dialog.yes, QString::fromUtf8(russianQt ? "Да" : "Yes"));
        QCOMPARE(dialog.no, QString::fromUtf8(russianQt ? "Нет" : "No"));

        // A dialog that returns the name without the suffix leaves the
        // question to the program: its text is the program's, its buttons
        // are Qt's.
        w.file_dialog = [](bool, const QString &, const QString &) {
            return QDir::current().absoluteFilePath(QStringLiteral("chosen/first"));
        };
        SaveTexts program;
        modal->then(refuseReplacing(&program));
        w.form()->pushButton_save_to_file->click();
        QCOMPARE(modal->seen().size(), 4);
        const QString ownQuestion =
            QString::fromUtf8(russian ? "Файл first.vek уже существует." : "first.vek already exists.");
        QVERIFY2(program.question.startsWith(ownQuestion), qPrintable(program.question));
        QCOMPARE(program.yes, QString::fromUtf8(russianQt ? "Да" : "Yes"));
        QCOMPARE(program.no, QString::fromUtf8(russianQt ? "Нет" : "No"));

        QCOMPARE(folder.entryList(QDir::Files), QStringList{"first.vek"});
    }
};

VEK_TEST_MAIN(LanguageQtTest)
#include "tst_language_qt.moc"
