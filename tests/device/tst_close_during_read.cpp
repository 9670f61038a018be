// Closing the main window stops a running device read at once. A whole read
// runs against the simulated device in the program's event loop, and the
// window is closed at every command of it (closesweep.h): after the close the
// program writes nothing more to the device, the read returns false, no
// dialog is shown, and the event loop ends.
#include "support/closesweep.h"
#include "support/testsupport.h"

class TestCloseDuringRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(write_operator_list()); }

    void closeStopsTheRead()
    {
        const QStringList faults = transfer_close_faults(false, 16, 0x7ead);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 closes missed, the first: %2")
                                                  .arg(faults.size())
                                                  .arg(faults.value(0))));
    }
};

VEK_TEST_MAIN(TestCloseDuringRead)
#include "tst_close_during_read.moc"
