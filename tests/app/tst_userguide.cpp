// The help page's "User guide" button: the guide opens in the desktop's
// viewer when it is there, and the engineer is told which file was looked for
// when it is not.
#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QUrl>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"
#include "support/warningcloser.h"

namespace {

// Stands in for the desktop's opener of local files.
class FileOpener : public QObject
{
    Q_OBJECT

public:
    FileOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FileOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

class TestUserGuide : public QObject
{
    Q_OBJECT

private slots:
    void missingGuideIsNamedOnScreen()
    {
        TempWorkDir work;
        FileOpener opener;
        MainVEK w;
        WarningCloser closer;
        w.form()->pushButton_user_guide->click();
        QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, 30000);
        const QString looked_for = QDir::toNativeSeparators(QDir(work.path()).absoluteFilePath("user_guide.pdf"));
        QVERIFY2(closer.texts.at(0).contains(looked_for), qPrintable(closer.texts.at(0)));
        QVERIFY(opener.opened.isEmpty());
    }

    void presentGuideOpensInTheViewer()
    {
        TempWorkDir work;
        QFile guide(QDir(work.path()).absoluteFilePath("user_guide.pdf"));
        QVERIFY(guide.open(QIODevice::WriteOnly));
        guide.write("%PDF-1.4\n");
        guide.close();
        FileOpener opener;
        MainVEK w;
        WarningCloser closer;
        w.form()->pushButton_user_guide->click();
        QTRY_COMPARE_WITH_TIMEOUT(opener.opened.size(), 1, 30000);
        QCOMPARE(opener.opened.at(0), QUrl::fromLocalFile(guide.fileName()));
        QCoreApplication::processEvents();
        QVERIFY(closer.texts.isEmpty());
    }
};

VEK_TEST_MAIN(TestUserGuide)
#include "tst_userguide.moc"
