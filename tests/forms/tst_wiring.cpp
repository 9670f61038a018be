// Wiring by name: the form's own wiring connects the same slots to the same
// signals of the same objects as QMetaObject::connectSlotsByName, also where
// one object's name begins another's, names repeat or the host itself sends.
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

class Host : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void on_a_clicked() { calls << QStringLiteral("a clicked by ") + sender()->objectName() + tag(); }
    void on_a_b_clicked() { calls << QStringLiteral("a_b clicked by ") + sender()->objectName() + tag(); }
    void on_a_b_c_toggled(bool on) { calls << QStringLiteral("a_b_c toggled %1 by ").arg(on) + sender()->objectName() + tag(); }
    void on_dup_clicked() { calls << QStringLiteral("dup clicked by ") + sender()->objectName() + tag(); }
    void on_host_objectNameChanged(const QString &) { calls << QStringLiteral("host renamed") + tag(); }
    void on_a_pressed() { calls << QStringLiteral("a pressed by ") + sender()->objectName() + tag(); }
    void on_missing_clicked() { calls << QStringLiteral("never"); }
private:
    QString tag() const { return QStringLiteral(" #") + sender()->property("tag").toString(); }
};

// Builds the same small tree under a host, wires it with `wire`, presses and
// toggles everything and returns what the slots saw.
QStringList run(void (*wire)(QObject *))
{
    Host host;
    host.setObjectName(QStringLiteral("host"));
    int tag = 0;
    auto make = [&](QWidget *parent, const char *name, bool checkable) {
        QAbstractButton *b = checkable ? static_cast<QAbstractButton *>(new QCheckBox(parent))
                                       : static_cast<QAbstractButton *>(new QPushButton(parent));
        b->setObjectName(QLatin1String(name));
        b->setProperty("tag", ++tag);
        return b;
    };
    QWidget *box = new QWidget(&host);
    make(box, "a_b", false);
    make(&host, "a", false);
    make(box, "dup", false);
    make(&host, "dup", false);
    make(&host, "a_b_c", true);
    wire(&host);
    for (QAbstractButton *b : host.findChildren<QAbstractButton *>()) {
        b->click();
        emit b->pressed();
    }
    host.setObjectName(QStringLiteral("host2"));
    return host.calls;
}

void qt_wiring(QObject *host) { QMetaObject::connectSlotsByName(host); }
void form_wiring(QObject *host) { Ui_MainVEK::connectSlotsByName(host); }

} // namespace

class TestWiring : public QObject
{
    Q_OBJECT
private slots:
    void sameAsQt()
    {
        QTest::ignoreMessage(QtWarningMsg, "QMetaObject::connectSlotsByName: No matching signal for on_missing_clicked()");
        const QStringList expected = run(qt_wiring);
        QTest::ignoreMessage(QtWarningMsg, "QMetaObject::connectSlotsByName: No matching signal for on_missing_clicked()");
        const QStringList actual = run(form_wiring);
        QVERIFY(expected.size() >= 5);
        QCOMPARE(actual, expected);
    }
};

VEK_TEST_MAIN(TestWiring)
#include "tst_wiring.moc"
