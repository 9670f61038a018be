/*
 * Keeps the two SIM cards, their schedule switch and the device password, and answers the commands
 * that set or query them. install_sim_group() attaches one state object to the device and appends
 * a handler to SimulatedVek::groups. From then on the handler passes the device's commands to
 * answer(), which reads and changes that state. sim_state() hands out the same state, so a value
 * set there directly shows in the next query. A null result from answer() lets the device ask
 * further; "OK" or "ERROR" ends the search.
 */
#include "support/simgroup_sim.h"

#include <QObject>

#include "support/simulatedvek.h"

namespace {

const QByteArray ok = QByteArrayLiteral("OK\r\n");
const QByteArray error = QByteArrayLiteral("ERROR\r\n");
const char kHolderName[] = "simgroup_sim";

// Created as a child of the device, so Qt deletes the state together with it. The class has no
// Q_OBJECT, which is why holder_of() looks for a plain QObject by name and casts.
class StateHolder : public QObject
{
public:
    using QObject::QObject;
    SimSimState state;
};

QByteArray on_off(bool on)
{
    return on ? QByteArrayLiteral("ON") : QByteArrayLiteral("OFF");
}

// "HH:MM" with 0 <= HH <= 23 and 0 <= MM <= 59, two digits each.
bool parse_time(const QByteArray &text, int *hours, int *minutes)
{
    if (text.size() != 5 || text.at(2) != ':')
        return false;
    bool h_ok = false;
    bool m_ok = false;
    const int h = text.left(2).toInt(&h_ok);
    const int m = text.mid(3).toInt(&m_ok);
    if (!h_ok || !m_ok || h < 0 || h > 23 || m < 0 || m > 59)
        return false;
    *hours = h;
    *minutes = m;
    return true;
}

QByteArray card_answer(const SimSimState::Card &card, const QByteArray &name)
{
    return name + " apn = \"" + card.apn + "\"\r\n" + name + " login = \"" + card.user + "\"\r\n" + name
        + " password = \"" + card.password + "\"\r\n" + name + " PIN code = " + card.pin + "\r\n" + ok;
}

QByteArray answer(SimulatedVek &device, SimSimState &s, const QByteArray &c)
{
    // The password lives in the device itself, not in SimSimState: a later "at$pas=" is compared
    // with this new value.
    if (c.startsWith("at$new password=")) {
        const QByteArray password = c.mid(int(qstrlen("at$new password=")));
        if (password.isEmpty())
            return error;
        device.password = password;
        return ok;
    }

    if (c == "at$roaming?")
        return "SIM1 roaming = " + on_off(s.cards[0].roaming) + "\r\nSIM2 roaming = " + on_off(s.cards[1].roaming)
            + "\r\n" + ok;
    if (c == "at$sim shedule on" || c == "at$sim shedule off") {
        s.schedule = c.endsWith(" on");
        return ok;
    }
    if (c == "at$sim shedule?") {
        QByteArray text = "SIM shedule = " + on_off(s.schedule) + "\r\n";
        // Hours go out unpadded and minutes with two digits: 7 and 5 give "SIM1 time = 7:05".
        for (int i = 0; i < 2; ++i)
            text += "SIM" + QByteArray::number(i + 1) + " time = " + QByteArray::number(s.cards[i].hours) + ":"
                + QByteArray::number(s.cards[i].minutes).rightJustified(2, '0') + "\r\n";
        return text + ok;
    }

    for (int i = 0; i < 2; ++i) {
        const QByteArray name = "SIM" + QByteArray::number(i + 1);
        // The digit follows "at$sim" directly, so the "at$sim shedule" commands above cannot match
        // a card.
        const QByteArray head = "at$sim" + QByteArray::number(i + 1);
        SimSimState::Card &card = s.cards[i];
        if (!c.startsWith(head))
            continue;
        const QByteArray rest = c.mid(head.size());
        if (rest == "?")
            return card_answer(card, name);
        if (rest == " pin reset") {
            card.pin = "no pin";
            return ok;
        }
        if (rest.startsWith(" pin=")) {
            // A PIN has one to eight decimal digits; the stored one stays until the whole new text
            // has passed.
            const QByteArray pin = rest.mid(5);
            if (pin.isEmpty() || pin.size() > 8)
                return error;
            for (const char d : pin) {
                if (d < '0' || d > '9')
                    return error;
            }
            card.pin = pin;
            return ok;
        }
        if (rest == " net reset") {
            card.apn = "no apn";
            card.user = "no login";
            card.password = "no password";
            return ok;
        }
        if (rest.startsWith(" apn=")) {
            card.apn = rest.mid(5);
            return ok;
        }
        if (rest.startsWith(" user=")) {
            card.user = rest.mid(6);
            return ok;
        }
        if (rest.startsWith(" password=")) {
            card.password = rest.mid(10);
            return ok;
        }
        if (rest == " roam on" || rest == " roam off") {
            card.roaming = rest.endsWith(" on");
            return ok;
        }
        // parse_time() writes both values or neither, so a refused "24:00" leaves the old time in
        // place.
        if (rest.startsWith(" shedule="))
            return parse_time(rest.mid(9), &card.hours, &card.minutes) ? ok : error;
        // Null, not "ERROR": the device goes on to its later groups and built-in answers.
        return QByteArray();
    }
    return QByteArray();
}

StateHolder *holder_of(SimulatedVek &device)
{
    return static_cast<StateHolder *>(device.findChild<QObject *>(QLatin1String(kHolderName),
                                                                  Qt::FindDirectChildrenOnly));
}

} // namespace

void install_sim_group(SimulatedVek &device)
{
    // A second handler would never be reached for commands the first one answers, and its fresh
    // state would stay unused.
    if (holder_of(device))
        return;
    auto *holder = new StateHolder(&device);
    holder->setObjectName(QLatin1String(kHolderName));
    SimulatedVek *dev = &device;
    device.groups.append([dev, holder](const QByteArray &command) { return answer(*dev, holder->state, command); });
}

SimSimState &sim_state(SimulatedVek &device)
{
    install_sim_group(device);
    return holder_of(device)->state;
}
