// The log file that cannot be opened: no log runs, so the button goes back to
// its idle look and the engineer is told; the chosen name is kept and shown.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <memory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/logbench.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

class TestLogFaults : public QObject, public LogBench
{
    Q_OBJECT

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

    void unopenableFileReturnsToIdle()
    {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("no-such-folder/run.txt"));
        dialog_answer = path;

        WarningCloser closer;
        button()->click();
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Error open file")});
        QVERIFY(!button()->isChecked());
        QCOMPARE(button()->text(), QStringLiteral("Start log"));
        QVERIFY(!w->log_on);
        QVERIFY(!QFile::exists(path));
        // The name is remembered and shown all the same.
        QCOMPARE(QSettings(QStringLiteral("file.ini"), QSettings::IniFormat).value("fileNameLog").toString(), path);
        QCOMPARE(w->form()->lineEdit_log_file->text(), QStringLiteral("run.txt"));

        // The next click starts a log again, with a file that can be opened.
        dialog_answer = QDir::current().absoluteFilePath(QStringLiteral("run.txt"));
        button()->click();
        QVERIFY(button()->isChecked());
        QCOMPARE(button()->text(), QStringLiteral("Stop log"));
        QVERIFY(w->log_on);
        QCOMPARE(closer.texts.size(), 1);
    }
};

VEK_TEST_MAIN(TestLogFaults)
#include "tst_log_faults.moc"
