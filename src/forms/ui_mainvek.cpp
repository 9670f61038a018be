#include "forms/ui_mainvek.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaMethod>
#include <QMetaObject>
#include <QVector>

#include <algorithm>

static void initVekResources()
{
    Q_INIT_RESOURCE(vek);
}

// The index of the signal of `sender` that a slot named after it stands for:
// the signal with exactly that signature, or else the first one whose
// signature begins with it.
static int signal_for_slot(const QObject *sender, const char *signature)
{
    const QMetaObject *meta = sender->metaObject();
    const int exact = meta->indexOfSignal(signature);
    if (exact >= 0)
        return exact;
    const int length = int(qstrlen(signature));
    for (int m = 0; m < meta->methodCount(); ++m) {
        const QMetaMethod method = meta->method(m);
        if (method.methodType() == QMetaMethod::Signal
            && qstrncmp(method.methodSignature().constData(), signature, length) == 0)
            return m;
    }
    return -1;
}

void Ui_MainVEK::connectSlotsByName(QObject *host)
{
    // As QMetaObject::connectSlotsByName: each slot "on_<object name>_<signal>"
    // of the host goes to that signal of the first object, in the order of the
    // host's descendants and then the host, whose name fits and that has the
    // signal. The objects are looked up by name instead of every slot being
    // compared with every object, which for this form costs more than all the
    // rest of its wiring.
    QObjectList objects = host->findChildren<QObject *>(QString());
    objects << host;
    QHash<QByteArray, QVector<int>> by_name;
    for (int i = 0; i < objects.size(); ++i) {
        const QByteArray name = objects.at(i)->objectName().toLatin1();
        if (!name.isEmpty())
            by_name[name].append(i);
    }

    const QMetaObject *meta = host->metaObject();
    for (int m = 0; m < meta->methodCount(); ++m) {
        const QMetaMethod slot = meta->method(m);
        const QByteArray signature = slot.methodSignature();
        const char *text = signature.constData();
        if (qstrncmp(text, "on_", 3) != 0)
            continue;
        // Every underscore after "on_" may end the object name.
        QVector<QPair<int, int>> candidates; // (place among the objects, name length)
        for (int end = 3; end < signature.size(); ++end) {
            if (text[end] != '_')
                continue;
            const auto found = by_name.constFind(QByteArray(text + 3, end - 3));
            if (found == by_name.constEnd())
                continue;
            for (int place : *found)
                candidates.append({place, end - 3});
        }
        std::sort(candidates.begin(), candidates.end());
        bool connected = false;
        for (const auto &candidate : qAsConst(candidates)) {
            QObject *sender = objects.at(candidate.first);
            const int signal = signal_for_slot(sender, text + candidate.second + 4);
            if (signal >= 0 && QObject::connect(sender, sender->metaObject()->method(signal), host, slot)) {
                connected = true;
                break;
            }
        }
        if (!connected)
            qWarning("QMetaObject::connectSlotsByName: No matching signal for %s", text);
    }
}

const QStringList &Ui_MainVEK::clearedLineEditNames()
{
    static const QStringList names = {
        "lineEdit_software_name", "lineEdit_ip_server1_reserv", "lineEdit_ip_server1", "lineEdit_ip_server2",
        "lineEdit_ip_server3_reserv", "lineEdit_ip_server3", "lineEdit_ip_server4", "lineEdit_ip_server1_monitoring",
        "lineEdit_ip_server_ping_2", "lineEdit_ip_server_ping_1", "lineEdit_remote_GPRS_password",
        "lineEdit_remote_GPRS_login", "lineEdit_ip_remote_client", "lineEdit_correct_start_log",
        "lineEdit_servers_message", "lineEdit_gprs_password", "lineEdit_text_sms_gpio1", "lineEdit_text_sms_gpio2",
        "lineEdit_sms_password", "lineEdit_name_device_out_sms_2", "lineEdit_phone_nb_2", "lineEdit_phone_nb_4",
        "lineEdit_phone_nb_csd4", "lineEdit_phone_nb_6", "lineEdit_phone_nb_5", "lineEdit_phone_nb_3",
        "lineEdit_phone_nb_csd3", "lineEdit_phone_nb_csd2", "lineEdit_phone_nb_ring_server3", "lineEdit_phone_nb_csd1",
        "lineEdit_phone_nb_ring_server4", "lineEdit_phone_nb_ring_server2", "lineEdit_phone_nb", "lineEdit_phone_nb_ring",
        "lineEdit_phone_nb_2_2", "lineEdit_phone_name_10", "lineEdit_phone_nb_4_2", "lineEdit_phone_name_12",
        "lineEdit_phone_nb_csd4_2", "lineEdit_phone_name_9", "lineEdit_phone_nb_6_2", "lineEdit_phone_name_14",
        "lineEdit_phone_nb_5_2", "lineEdit_phone_name_13", "lineEdit_phone_nb_3_2", "lineEdit_phone_name_11",
        "lineEdit_phone_nb_csd3_2", "lineEdit_phone_name_8", "lineEdit_phone_nb_csd2_2", "lineEdit_phone_name_7",
        "lineEdit_phone_nb_ring_server3_2", "lineEdit_phone_name_4", "lineEdit_phone_nb_csd1_2", "lineEdit_phone_name_6",
        "lineEdit_phone_nb_ring_server4_2", "lineEdit_phone_name_5", "lineEdit_phone_nb_ring_server2_2",
        "lineEdit_phone_name_3", "lineEdit_phone_nb_1_2", "lineEdit_phone_name_1", "lineEdit_phone_nb_ring_2",
        "lineEdit_phone_name_2",
    };
    return names;
}

void Ui_MainVEK::setupUi(QMainWindow *host, bool hold_pages)
{
    initVekResources();
    Ui_MainVEKGenerated::setupUi(host);
    if (!hold_pages)
        attachHeldPages();

    // Lists that the form defines are exactly those that hold items now; lists
    // that the main window fills later are still empty. The language box keeps
    // its items and only has their texts replaced.
    const auto boxes = host->findChildren<QComboBox *>();
    for (QComboBox *box : boxes) {
        if (box != comboBox_language && box->count() > 0)
            m_refilled.append(box);
    }
    for (const QString &name : clearedLineEditNames()) {
        if (auto *edit = host->findChild<QLineEdit *>(name))
            m_cleared.append(edit);
    }
    refillLists();
    emptyLineEdits();

    connectSlotsByName(host);
}

void Ui_MainVEK::retranslateUi(QMainWindow *host)
{
    Ui_MainVEKGenerated::retranslateUi(host);
    refillLists();
    emptyLineEdits();
}

QList<QComboBox *> Ui_MainVEK::refilledComboBoxes() const
{
    QList<QComboBox *> boxes;
    for (const auto &box : m_refilled) {
        if (box)
            boxes.append(box);
    }
    return boxes;
}

void Ui_MainVEK::refillLists()
{
    for (const auto &box : m_refilled) {
        if (!box)
            continue;
        QStringList items;
        items.reserve(box->count());
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        box->clear();
        box->insertItems(0, items);
    }
}

void Ui_MainVEK::emptyLineEdits()
{
    for (const auto &edit : m_cleared) {
        if (edit)
            edit->setText(QString());
    }
}
