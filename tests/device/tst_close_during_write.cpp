// Closing the main window stops a running device write at once, so the
// device is not written in full after the engineer closed the program. A
// whole write runs against the simulated device in the program's event loop,
// and the window is closed at every command of it (closesweep.h): after the
// close the program writes nothing more to the device, a step of the write
// fails, no dialog is shown, and the event loop ends.
#include "support/closesweep.h"
#include "support/testsupport.h"

class TestCloseDuringWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(write_operator_list()); }

    void closeStopsTheWrite()
    {
        const QStringList faults = transfer_close_faults(true, 16, 0x3717e);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 closes missed, the first: %2")
                                                  .arg(faults.size())
                                                  .arg(faults.value(0))));
    }
};

VEK_TEST_MAIN(TestCloseDuringWrite)
#include "tst_close_during_write.moc"
