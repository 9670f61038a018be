// The system port lister asks the system again only after the device folder
// changed (and for a while after), so that the idle port-scan tick costs
// nothing; a port that appears is seen at the next call.
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "device/portlister.h"
#include "support/testsupport.h"

namespace {

// Counts the questions to the system and answers with `present`.
class CountingLister : public SystemPortLister
{
public:
    using SystemPortLister::SystemPortLister;
    mutable int asked = 0;
    QList<PortRecord> present;

protected:
    QList<PortRecord> list_system_ports() const override
    {
        ++asked;
        return present;
    }
};

bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

} // namespace

class TestPortWatch : public QObject
{
    Q_OBJECT

private slots:
    void listsAgainOnlyAfterAChange()
    {
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        // Settling far longer than the calls below take, however loaded the machine.
        CountingLister lister(dev.path(), 600000);
        QVERIFY(lister.watching());

        // Quiet folder: asked once, then answered from what was listed.
        QVERIFY(lister.ports().isEmpty());
        for (int i = 0; i < 5; ++i)
            lister.ports();
        QCOMPARE(lister.asked, 1);

        // A port appears: the very next call sees it.
        lister.present = {PortRecord{QStringLiteral("ttyUSB0"), QString(), dev.path() + "/ttyUSB0"}};
        QVERIFY(touch(dev.path() + "/ttyUSB0"));
        QVERIFY(lister.is_present(QStringLiteral("ttyUSB0")));
        QCOMPARE(lister.asked, 2);

        // While the device manager settles the new port, every call asks again:
        // its bus shows up a little later.
        lister.present[0].enum_name = QStringLiteral("USB");
        QCOMPARE(lister.ports().value(0).enum_name, QStringLiteral("USB"));
        QCOMPARE(lister.asked, 3);
    }

    void quietAgainOnceSettled()
    {
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        const int settle = 300;
        CountingLister lister(dev.path(), settle);
        QVERIFY(lister.ports().isEmpty());
        lister.present = {PortRecord{QStringLiteral("ttyUSB0"), QStringLiteral("USB"), dev.path() + "/ttyUSB0"}};
        QVERIFY(touch(dev.path() + "/ttyUSB0"));
        QVERIFY(lister.is_present(QStringLiteral("ttyUSB0")));

        // Settled (at least the settling time has passed): quiet again.
        QThread::msleep(settle + 50);
        lister.ports();
        const int settled = lister.asked;
        for (int i = 0; i < 5; ++i)
            lister.ports();
        QCOMPARE(lister.asked, settled);

        // Unplugged: gone at the next call.
        lister.present.clear();
        QVERIFY(QFile::remove(dev.path() + "/ttyUSB0"));
        QVERIFY(!lister.is_present(QStringLiteral("ttyUSB0")));
    }

    void unwatchableFolderAsksEveryTime()
    {
        CountingLister lister(QStringLiteral("/no/such/folder"));
        QVERIFY(!lister.watching());
        lister.ports();
        lister.ports();
        QCOMPARE(lister.asked, 2);
    }
};

VEK_TEST_MAIN(TestPortWatch)
#include "tst_portwatch.moc"
