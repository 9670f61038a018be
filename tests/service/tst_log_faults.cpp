// The log file that cannot be opened: no log runs, so the button goes back to
// its idle look and the engineer is told; the chosen name is kept and shown.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <memory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

namespace {

QString g_answer;

QString fake_dialog(bool, const QString &, const QString &)
{
    return g_answer;
}

} // namespace

class TestLogFaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainVEK> w;
    QPushButton *button() const { return w->form()->pushButton_start_log; }

private slots:
    void init()
    {
        for (const QString &f : QDir::current().entryList(QDir::Files))
            QFile::remove(f);
        w.reset(new MainVEK);
        w->file_dialog = fake_dialog;
    }

    void cleanup() { w.reset(); }

    void unopenableFileReturnsToIdle()
    {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("no-such-folder/run.txt"));
        g_answer = path;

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
        g_answer = QDir::current().absoluteFilePath(QStringLiteral("run.txt"));
        button()->click();
        QVERIFY(button()->isChecked());
        QCOMPARE(button()->text(), QStringLiteral("Stop log"));
        QVERIFY(w->log_on);
        QCOMPARE(closer.texts.size(), 1);
    }
};

VEK_TEST_MAIN(TestLogFaults)
#include "tst_log_faults.moc"
