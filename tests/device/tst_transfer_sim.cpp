// SIM card settings and the service-mode password between the form and the
// simulated device: the exact commands, round trips, the operator-list lookup
// of a read profile, unsafe operator texts, and what a silent, refusing or
// garbled device does.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCodec>
#include <QTimeEdit>
#include <QTimer>

#include <memory>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "forms/ui_mainvek.h"
#include "support/fakeportlister.h"
#include "support/modaldriver.h"
#include "support/simgroup_sim.h"
#include "support/linkedwindow.h"
#include "support/simulatedvek.h"
#include "support/testsupport.h"

using Commands = QList<QByteArray>;

namespace {

// Two records besides the entry that the window itself puts at index 0, so the boxes list Alpha at
// 1 and Beta at 2. The texts "no login" and "no password" are ordinary values here and go into the
// commands as they stand.
const char kOperators[] = "operator:Alpha;user:ua;password:pa;apn:internet.a;\r\n"
                          "operator:Beta;user:no login;password:no password;apn:beta.apn;\r\n";

// Replaces the whole list, since WriteOnly truncates; a test that wants an extra record passes
// kOperators plus its own line. The file closes when the function returns, so the content is on
// disk before the window reloads it. A failed QVERIFY leaves only this helper, not its caller.
void write_operators(const QByteArray &content)
{
    QFile file(QStringLiteral("opr.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Each test, and each data row, gets a new device and a window linked to it. A write test fills
// the form, runs one step and compares the commands the device received; a read test prepares the
// device's state or a fixed answer, runs a read and checks the form and the window's fields.
// Sentinel values such as "kept" or "stale" are put in first, so a field that was changed or left
// alone by mistake shows.
class TestTransferSim : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakePortLister> lister;
    // The window is built on the lister and the device, so it has to go first. The order of these
    // members gives that on destruction, and cleanup() does the same by hand.
    std::unique_ptr<SimulatedVek> device;
    std::unique_ptr<MainVEK> w;
    // Owned by the window: it is valid from init() until cleanup() resets w.
    Ui_MainVEK *ui = nullptr;

    // A reference into the current device, so what a test writes here is what the next read
    // answers with. cards[0] is SIM1 and cards[1] is SIM2.
    SimSimState &state() { return sim_state(*device); }

    // A form with both PINs, a profile for each card, roaming on SIM1 only and
    // the schedule on with SIM1 at 7:05 and SIM2 at 12:30.
    void sim_form()
    {
        // A checked box means "keep the PIN on the card". Both are cleared so that the write step
        // sends the PINs.
        ui->checkBox_sim1->setChecked(false);
        ui->checkBox_sim2->setChecked(false);
        ui->lineEdit_pin_code_sim1->setText(QStringLiteral("1234"));
        // This exact text stands for no PIN: the step sends "at$sim2 pin reset" for it instead of
        // a "pin=" command.
        ui->lineEdit_pin_code_sim2->setText(QStringLiteral("no pin"));
        ui->comboBox_operator_sim1->setCurrentIndex(1);
        ui->comboBox_operator_sim2->setCurrentIndex(2);
        ui->checkBox_roaming_sim1->setChecked(true);
        ui->checkBox_roaming_sim2->setChecked(false);
        ui->checkBox_sim_shedule->setChecked(true);
        set_times(QTime(7, 5), QTime(12, 30));
    }

    // Hours and minutes have separate editors. Both get the full time, but only the hour of one
    // and the minute of the other are read back by shown_time().
    void set_times(const QTime &sim1, const QTime &sim2)
    {
        ui->timeEdit_hh_sim1->setTime(sim1);
        ui->timeEdit_mm_sim1->setTime(sim1);
        ui->timeEdit_hh_sim2->setTime(sim2);
        ui->timeEdit_mm_sim2->setTime(sim2);
    }

    // Joins the hour of one editor with the minute of the other, so a read that filled only one of
    // the two gives a mixed time and fails the comparison. Any number other than 1 means SIM2.
    QTime shown_time(int sim) const
    {
        QTimeEdit *hours = sim == 1 ? ui->timeEdit_hh_sim1 : ui->timeEdit_hh_sim2;
        QTimeEdit *minutes = sim == 1 ? ui->timeEdit_mm_sim1 : ui->timeEdit_mm_sim2;
        return QTime(hours->time().hour(), minutes->time().minute());
    }

    // Runs one step on the window and returns the commands it sent, without the closing "\r".
    // `expected` is the result the step should give, so a test of a failing step passes false.
    template <typename Step>
    Commands run(Step step, bool expected = true)
    {
        return commands_of_step(*device, step, expected);
    }

    // Answers one query with `answer` and nothing else.
    void answer_with(const QByteArray &query, const QByteArray &answer)
    {
        // Query and answer are captured by value because the handler outlives this call. The query
        // must match the whole command.
        device->handler = [query, answer](const QByteArray &c) { return c == query ? answer : QByteArray(); };
    }

private slots:
    void init()
    {
        // The list has to be on disk before reload_operator_list() below looks for it.
        write_operators(kOperators);
        lister.reset(new FakePortLister);
        device.reset(new SimulatedVek);
        // A failed check in init() keeps Qt Test from running the test function, so tests can use
        // device, w and ui without checking them.
        QVERIFY(device->isValid());
        device->set_answer_delay(1);
        install_sim_group(*device);
        w = linked_window(*lister, *device);
        QVERIFY(w);
        ui = w->form();
        QVERIFY(w->reload_operator_list());
        // The two records of kOperators plus the entry at index 0. Tests rely on this: records are
        // at 0 to 2 and the add entry follows at 3.
        QCOMPARE(w->add_operator->operator_count, 3);
    }

    // Runs after each data row too. The window goes before the device and lister it was built on,
    // and removing the file keeps a record added by one test out of the next.
    void cleanup()
    {
        w.reset();
        device.reset();
        lister.reset();
        QFile::remove(QStringLiteral("opr.ini"));
    }

    // Goes through three cases in order, each building on the last: the box checked, a password
    // accepted, a password refused. The last one needs the login command left by the second.
    void passwordWrite()
    {
        ui->checkBox_service_mode_password->setChecked(true);
        ui->lineEdit_service_mode_password->setText(QStringLiteral("4321"));
        // A checked box means the password is left alone. That counts as success: the step returns
        // true, sends nothing and leaves the login command empty.
        QCOMPARE(run([&] { return w->write_step_password(); }), Commands{});
        QVERIFY(w->login_command.isEmpty());

        ui->checkBox_service_mode_password->setChecked(false);
        QCOMPARE(run([&] { return w->write_step_password(); }), Commands{"at$new password=4321"});
        QCOMPARE(device->password, QByteArray("4321"));
        // After a confirmed change the window must log in with the new password, so the stored
        // command follows it. It holds the closing "\r", unlike the commands in the device's list.
        QCOMPARE(w->login_command, QStringLiteral("at$pas=4321\r"));

        // Not confirmed: the next login keeps the command it had.
        device->set_refuse(true);
        ui->lineEdit_service_mode_password->setText(QStringLiteral("9999"));
        QCOMPARE(run([&] { return w->write_step_password(); }, false), Commands{"at$new password=9999"});
        QCOMPARE(w->login_command, QStringLiteral("at$pas=4321\r"));
    }

    // The lists are compared with their order: PINs of both cards, then the whole profile of SIM1
    // and of SIM2, then roaming, then the schedule.
    void simCommands_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<Commands>("commands");
        // All 13 commands. Times are padded to two digits, so 7:05 goes out as 07:05.
        QTest::newRow("everything") << false << true
                                    << Commands{"at$sim1 pin=1234",
                                                "at$sim2 pin reset",
                                                "at$sim1 apn=internet.a",
                                                "at$sim1 user=ua",
                                                "at$sim1 password=pa",
                                                "at$sim2 apn=beta.apn",
                                                "at$sim2 user=no login",
                                                "at$sim2 password=no password",
                                                "at$sim1 roam on",
                                                "at$sim2 roam off",
                                                "at$sim shedule on",
                                                "at$sim1 shedule=07:05",
                                                "at$sim2 shedule=12:30"};
        // Without the two PIN commands and the two times, 9 commands are left. A schedule that is
        // off is sent as one command, and the times in the form stay unsent.
        QTest::newRow("PINs kept, schedule off")
            << true << false
            << Commands{"at$sim1 apn=internet.a", "at$sim1 user=ua",    "at$sim1 password=pa",
                        "at$sim2 apn=beta.apn",   "at$sim2 user=no login", "at$sim2 password=no password",
                        "at$sim1 roam on",        "at$sim2 roam off",   "at$sim shedule off"};
    }

    void simCommands()
    {
        QFETCH(bool, keep);
        QFETCH(bool, schedule);
        QFETCH(Commands, commands);
        sim_form();
        // Has to come after sim_form(), which clears both boxes and turns the schedule on.
        ui->checkBox_sim1->setChecked(keep);
        ui->checkBox_sim2->setChecked(keep);
        ui->checkBox_sim_shedule->setChecked(schedule);
        QCOMPARE(run([&] { return w->write_step_sim(); }), commands);
    }

    void withoutOperatorResetsTheProfile()
    {
        sim_form();
        ui->checkBox_sim1->setChecked(true);
        ui->checkBox_sim2->setChecked(true);
        ui->checkBox_sim_shedule->setChecked(false);
        // Index 0 means no operator. Each card then gets a single "net reset" in place of its apn,
        // user and password commands.
        ui->comboBox_operator_sim1->setCurrentIndex(0);
        ui->comboBox_operator_sim2->setCurrentIndex(0);
        QCOMPARE(run([&] { return w->write_step_sim(); }),
                 (Commands{"at$sim1 net reset", "at$sim2 net reset", "at$sim1 roam on", "at$sim2 roam off",
                           "at$sim shedule off"}));
    }

    // op1 and op2 are indexes in both the operator box and the record list. The rows include the
    // ends of the day, 0:00 and 23:59, and a PIN of "0000", which must come back as text with its
    // zeros.
    void roundTrip_data()
    {
        QTest::addColumn<int>("op1");
        QTest::addColumn<int>("op2");
        QTest::addColumn<QString>("pin1");
        QTest::addColumn<QString>("pin2");
        QTest::addColumn<bool>("roam1");
        QTest::addColumn<bool>("roam2");
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<QTime>("time1");
        QTest::addColumn<QTime>("time2");
        QTest::newRow("profiles, schedule on") << 1 << 2 << "1234" << "98765" << true << false << true << QTime(7, 5)
                                               << QTime(23, 59);
        QTest::newRow("no operators, no pins") << 0 << 0 << "no pin" << "no pin" << false << true << true
                                               << QTime(0, 0) << QTime(12, 0);
        // The times here never reach the device, so the read is expected to show the device's own
        // 3:33 and 4:44 instead of 9:45 and 18:10.
        QTest::newRow("schedule off") << 2 << 1 << "0000" << "no pin" << true << true << false << QTime(9, 45)
                                      << QTime(18, 10);
    }

    // Writes the form, spoils every field that was written, reads it all back and expects the
    // first values again. The PIN boxes are not touched, so the PINs are sent only because a new
    // window has them unchecked.
    void roundTrip()
    {
        QFETCH(int, op1);
        QFETCH(int, op2);
        QFETCH(QString, pin1);
        QFETCH(QString, pin2);
        QFETCH(bool, roam1);
        QFETCH(bool, roam2);
        QFETCH(bool, schedule);
        QFETCH(QTime, time1);
        QFETCH(QTime, time2);

        // The device's own times, which a write with the schedule off leaves.
        state().cards[0].hours = 3;
        state().cards[0].minutes = 33;
        state().cards[1].hours = 4;
        state().cards[1].minutes = 44;

        ui->comboBox_operator_sim1->setCurrentIndex(op1);
        ui->comboBox_operator_sim2->setCurrentIndex(op2);
        ui->lineEdit_pin_code_sim1->setText(pin1);
        ui->lineEdit_pin_code_sim2->setText(pin2);
        ui->checkBox_roaming_sim1->setChecked(roam1);
        ui->checkBox_roaming_sim2->setChecked(roam2);
        ui->checkBox_sim_shedule->setChecked(schedule);
        set_times(time1, time2);
        QVERIFY(w->write_step_sim());

        // Everything different before reading back.
        ui->comboBox_operator_sim1->setCurrentIndex((op1 + 1) % 3);
        // Modulo 3 picks another record, for example 2 becomes 0, and never reaches index 3, the
        // add entry, whose choice would open a dialog.
        ui->comboBox_operator_sim2->setCurrentIndex((op2 + 1) % 3);
        ui->lineEdit_pin_code_sim1->setText(QStringLiteral("stale"));
        ui->lineEdit_pin_code_sim2->setText(QStringLiteral("stale"));
        ui->checkBox_roaming_sim1->setChecked(!roam1);
        ui->checkBox_roaming_sim2->setChecked(!roam2);
        ui->checkBox_sim_shedule->setChecked(!schedule);
        set_times(QTime(1, 1), QTime(2, 2));

        // The && chain stops at the first failing read, so seeing all four queries also shows that
        // the first three reads succeeded.
        QCOMPARE(run([&] {
                     return w->read_sim1_settings() && w->read_sim2_settings() && w->read_roaming_state()
                         && w->read_sim_schedule();
                 }),
                 (Commands{"at$sim1?", "at$sim2?", "at$roaming?", "at$sim shedule?"}));

        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), op1);
        QCOMPARE(ui->comboBox_operator_sim2->currentIndex(), op2);
        // Box and records share their indexes, so this also holds for index 0: a card whose
        // profile was reset reads back as that entry.
        const operator_record &r1 = w->add_operator->buf_operator.at(op1);
        const operator_record &r2 = w->add_operator->buf_operator.at(op2);
        QCOMPARE(w->sim1_operator, r1.name);
        QCOMPARE(w->sim2_operator, r2.name);
        QCOMPARE(QStringList({w->sim1_apn, w->sim1_login, w->sim1_password}), QStringList({r1.apn, r1.user, r1.password}));
        QCOMPARE(QStringList({w->sim2_apn, w->sim2_login, w->sim2_password}), QStringList({r2.apn, r2.user, r2.password}));
        QVERIFY(ui->comboBox_operator_sim1->toolTip().contains(QStringLiteral("APN: ") + r1.apn));
        QVERIFY(ui->comboBox_operator_sim2->toolTip().contains(QStringLiteral("APN: ") + r2.apn));
        QCOMPARE(ui->lineEdit_pin_code_sim1->text(), pin1);
        QCOMPARE(ui->lineEdit_pin_code_sim2->text(), pin2);
        QCOMPARE(ui->checkBox_roaming_sim1->isChecked(), roam1);
        QCOMPARE(ui->checkBox_roaming_sim2->isChecked(), roam2);
        QCOMPARE(ui->checkBox_sim_shedule->isChecked(), schedule);
        // The read shows the device's times even when the schedule is off. With it off the write
        // sent no times, so the values set in state() before the write come back.
        QCOMPARE(shown_time(1), schedule ? time1 : QTime(3, 33));
        QCOMPARE(shown_time(2), schedule ? time2 : QTime(4, 44));
    }

    // Operator texts come from opr.ini, which the user may edit by hand: a
    // profile that would carry a control character or a non-ASCII byte into a
    // command is not sent, and nothing of the step is.
    void unsafeProfileIsNotSent_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("tab in the APN") << QByteArray("operator:X;user:u;password:p;apn:in\tternet;");
        // The text after the backspace looks like a command of its own, so sending it would put a
        // second command on the line.
        QTest::newRow("backspace in the user") << QByteArray("operator:X;user:u\bat$sim1 pin reset;password:p;apn:a;");
        QTest::newRow("escape in the password") << QByteArray("operator:X;user:u;password:p\x1b;apn:a;");
        // DEL is 0x7f, above the printable characters, so a check for codes below the space alone
        // would let it through.
        QTest::newRow("DEL in the APN") << QByteArray("operator:X;user:u;password:p;apn:a\x7f;");
        // A Cyrillic letter, stored as the system's code page stores it.
        QTest::newRow("non-ASCII letter")
            << (QByteArray("operator:X;user:u;password:p") + QTextCodec::codecForLocale()->fromUnicode(QStringLiteral("\u0434"))
                + ";apn:a;");
    }

    void unsafeProfileIsNotSent()
    {
        QFETCH(QByteArray, line);
        write_operators(QByteArray(kOperators) + line + "\r\n");
        QVERIFY(w->reload_operator_list());
        // The extra record lands at index 3 and moves the add entry to 4.
        QCOMPARE(w->add_operator->operator_count, 4);
        sim_form();
        ui->comboBox_operator_sim2->setCurrentIndex(3);
        // SIM1's profile is good and the PINs come first in the step, yet nothing is sent. Both
        // profiles must therefore be checked before the first command, or the device would be left
        // half written.
        QCOMPARE(run([&] { return w->write_step_sim(); }, false), Commands{});

        // Chosen for neither card, the record does no harm.
        ui->comboBox_operator_sim2->setCurrentIndex(2);
        QVERIFY(w->write_step_sim());
    }

    void addEntryChosenSendsNothing()
    {
        sim_form();
        // The add entry names no record (the box's own slot would open the dialog).
        ui->comboBox_operator_sim1->blockSignals(true);
        // The add entry comes right after the last record, so its index equals operator_count,
        // here 3.
        ui->comboBox_operator_sim1->setCurrentIndex(w->add_operator->operator_count);
        ui->comboBox_operator_sim1->blockSignals(false);
        QCOMPARE(run([&] { return w->write_step_sim(); }, false), Commands{});
    }

    // Reads a profile that matches no record, first declining to add it and then accepting. The
    // dialogs open inside the read call, so each ModalDriver gets its clicks before the read
    // starts.
    void unknownProfileAsksToAdd()
    {
        state().cards[0].apn = "new.apn";
        state().cards[0].user = "nu";
        state().cards[0].password = "np";
        ui->comboBox_operator_sim1->setCurrentIndex(2);
        // A marker: declining must leave the operator name as it was, although the apn, login and
        // password fields below take the device's values.
        w->sim1_operator = QStringLiteral("before");

        // Declined: the box keeps its item.
        {
            ModalDriver driver;
            driver.click(QStringLiteral("pushButton_choice_cancel"));
            QVERIFY(w->read_sim1_settings());
            QCOMPARE(driver.errors(), QStringList());
            // One question only: declining must not ask again or open the add dialog.
            QCOMPARE(driver.seen().size(), 1);
            QCOMPARE(driver.seen().at(0).text(QStringLiteral("label_choice")),
                     QStringLiteral("Want to add new operator?"));
        }
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), 2);
        QCOMPARE(w->sim1_apn, QStringLiteral("new.apn"));
        QCOMPARE(w->sim1_login, QStringLiteral("nu"));
        QCOMPARE(w->sim1_password, QStringLiteral("np"));
        QCOMPARE(w->sim1_operator, QStringLiteral("before"));
        // Both flags have to be down again once the question is answered, so that the next read
        // starts afresh.
        QVERIFY(!w->add_operator->asked_sim1 && !w->add_operator->asked_sim2);

        // Accepted for SIM2: the dialog shows the device's profile, and the new
        // record becomes SIM2's choice while SIM1 keeps its own.
        state().cards[1] = state().cards[0];
        // Filled from inside the dialog step by reference, so it is declared before the driver and
        // outlives it.
        QString shown;
        ModalDriver driver;
        driver.click(QStringLiteral("pushButton_choice_OK"))
            .then([&](QWidget *d) {
                auto text = [d](const char *name) { return d->findChild<QLineEdit *>(name)->text(); };
                shown = QStringList{text("lineEdit_user_add"), text("lineEdit_password_add"), text("lineEdit_apn_add")}
                            .join('|');
                d->findChild<QLineEdit *>("lineEdit_operator_add")->setText(QStringLiteral("Gamma"));
                // The click is left to the event loop so that this step returns first. A direct
                // click would run whatever the button opens, such as the message closed by the
                // next step, from within this one.
                QTimer::singleShot(0, d->findChild<QPushButton *>("pushButton_add_operator_add"), &QPushButton::click);
            })
            .click(QStringLiteral("pushButton_ok_OK"));
        // Nothing has been added so far: the clicks above are only queued until the read opens the
        // question.
        QCOMPARE(w->add_operator->operator_count, 3);
        QVERIFY(w->read_sim2_settings());
        QCOMPARE(driver.errors(), QStringList());
        QCOMPARE(shown, QStringLiteral("nu|np|new.apn"));
        QCOMPARE(w->add_operator->operator_count, 4);
        QCOMPARE(ui->comboBox_operator_sim2->currentText(), QStringLiteral("Gamma"));
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), 2);
        QVERIFY(ui->comboBox_operator_sim2->toolTip().contains(QStringLiteral("APN: new.apn")));

        // Read again, the profile is now found without a question.
        ui->comboBox_operator_sim1->setCurrentIndex(0);
        QVERIFY(w->read_sim1_settings());
        // Gamma took index 3, where the add entry was. The name changes from "before" to Gamma
        // only now that a record matches.
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), 3);
        QCOMPARE(w->sim1_operator, QStringLiteral("Gamma"));
    }

    // The lines may come in any order, but the read needs the labels of the card it asked for and
    // values in closed quotes. The profile in the good row is Alpha's, so it is found without a
    // question.
    void simAnswerOrderAndFaults_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::newRow("lines in another order")
            << QByteArray("SIM1 PIN code = 4444\r\nSIM1 login = \"ua\"\r\nSIM1 password = \"pa\"\r\n"
                          "SIM1 apn = \"internet.a\"\r\nOK\r\n")
            << true;
        QTest::newRow("no apn line")
            << QByteArray("SIM1 login = \"ua\"\r\nSIM1 password = \"pa\"\r\nSIM1 PIN code = 4444\r\nOK\r\n") << false;
        QTest::newRow("no PIN line")
            << QByteArray("SIM1 apn = \"internet.a\"\r\nSIM1 login = \"ua\"\r\nSIM1 password = \"pa\"\r\nOK\r\n")
            << false;
        QTest::newRow("no login line")
            << QByteArray("SIM1 apn = \"internet.a\"\r\nSIM1 password = \"pa\"\r\nSIM1 PIN code = 4444\r\nOK\r\n")
            << false;
        QTest::newRow("unclosed quote")
            << QByteArray("SIM1 apn = \"internet.a\r\nSIM1 login = \"ua\"\r\nSIM1 password = \"pa\"\r\n"
                          "SIM1 PIN code = 4444\r\nOK\r\n")
            << false;
        QTest::newRow("value without quotes")
            << QByteArray("SIM1 apn = internet.a\r\nSIM1 login = \"ua\"\r\nSIM1 password = \"pa\"\r\n"
                          "SIM1 PIN code = 4444\r\nOK\r\n")
            << false;
        // The values would all match Alpha; only the labels are wrong for a SIM1 query.
        QTest::newRow("SIM2 labels") << QByteArray("SIM2 apn = \"internet.a\"\r\nSIM2 login = \"ua\"\r\n"
                                                   "SIM2 password = \"pa\"\r\nSIM2 PIN code = 4444\r\nOK\r\n")
                                     << false;
    }

    // A read of a card is all or nothing: after a failure the PIN, the apn and the box still hold
    // what was put there first.
    void simAnswerOrderAndFaults()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        answer_with("at$sim1?", answer);
        ui->comboBox_operator_sim1->setCurrentIndex(0);
        ui->lineEdit_pin_code_sim1->setText(QStringLiteral("kept"));
        w->sim1_apn = QStringLiteral("kept");
        QCOMPARE(w->read_sim1_settings(), ok);
        QCOMPARE(ui->lineEdit_pin_code_sim1->text(), ok ? QStringLiteral("4444") : QStringLiteral("kept"));
        QCOMPARE(w->sim1_apn, ok ? QStringLiteral("internet.a") : QStringLiteral("kept"));
        // 1 is Alpha, found by its apn, user and password; 0 is the choice made before the read.
        QCOMPARE(ui->comboBox_operator_sim1->currentIndex(), ok ? 1 : 0);
    }

    // Only the exact value OFF forbids roaming. The two lines may come in either order, but SIM1
    // is handled first, so a failure on SIM2 leaves SIM1's box already changed.
    void roamingAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("roam1");
        QTest::addColumn<bool>("roam2");
        QTest::newRow("lower-case off allows")
            << QByteArray("SIM1 roaming = off\r\nSIM2 roaming = OFF\r\nOK\r\n") << true << true << false;
        QTest::newRow("any word allows")
            << QByteArray("SIM2 roaming = ENABLED\r\nSIM1 roaming = OFF\r\nOK\r\n") << true << false << true;
        // The value is compared whole: both OFFLINE and OFF with a space after it count as
        // allowed.
        QTest::newRow("OFF with more after it")
            << QByteArray("SIM1 roaming = OFFLINE\r\nSIM2 roaming = OFF \r\nOK\r\n") << true << true << true;
        QTest::newRow("no SIM2 line: SIM1 already set")
            << QByteArray("SIM1 roaming = ON\r\nOK\r\n") << false << true << false;
        // SIM2's box stays clear although its line says ON, because the read stops at SIM1.
        QTest::newRow("no SIM1 line") << QByteArray("SIM2 roaming = ON\r\nOK\r\n") << false << false << false;
    }

    void roamingAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(bool, roam1);
        QFETCH(bool, roam2);
        answer_with("at$roaming?", answer);
        // Both start cleared, so a checked box afterwards can only come from the read.
        ui->checkBox_roaming_sim1->setChecked(false);
        ui->checkBox_roaming_sim2->setChecked(false);
        QCOMPARE(w->read_roaming_state(), ok);
        QCOMPARE(ui->checkBox_roaming_sim1->isChecked(), roam1);
        QCOMPARE(ui->checkBox_roaming_sim2->isChecked(), roam2);
    }

    // The read goes from the state line to SIM1's time and then SIM2's, and puts each into the
    // form as it goes. A failure therefore keeps the earlier parts. SIM1's time becomes 0:00 when
    // its turn is not reached or its text is bad, while SIM2's stays as it was.
    void scheduleAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("on");      // the box after the read
        QTest::addColumn<QTime>("time1"); // the SIM1 time after the read
        QTest::addColumn<QTime>("time2");
        // Must equal the SIM2 time that scheduleAnswers() sets before the read.
        const QTime kept2(5, 55);
        QTest::newRow("two-digit hours")
            << QByteArray("SIM shedule = ON\r\nSIM1 time = 07:05\r\nSIM2 time = 23:59\r\nOK\r\n") << true << true
            << QTime(7, 5) << QTime(23, 59);
        QTest::newRow("SIM1 at 24:00 fails after the box")
            << QByteArray("SIM shedule = ON\r\nSIM1 time = 24:00\r\nSIM2 time = 1:00\r\nOK\r\n") << false << true
            << QTime(0, 0) << kept2;
        // SIM1's 6:15 is already in the form when 1:60 fails.
        QTest::newRow("SIM2 minutes 60")
            << QByteArray("SIM shedule = OFF\r\nSIM1 time = 6:15\r\nSIM2 time = 1:60\r\nOK\r\n") << false << false
            << QTime(6, 15) << kept2;
        QTest::newRow("letters for a time")
            << QByteArray("SIM shedule = OFF\r\nSIM1 time = ab:cd\r\nSIM2 time = 1:00\r\nOK\r\n") << false << false
            << QTime(0, 0) << kept2;
        QTest::newRow("no colon")
            << QByteArray("SIM shedule = ON\r\nSIM1 time = 0700\r\nSIM2 time = 1:00\r\nOK\r\n") << false << true
            << QTime(0, 0) << kept2;
        QTest::newRow("no SIM2 time")
            << QByteArray("SIM shedule = ON\r\nSIM1 time = 8:00\r\nOK\r\n") << false << true << QTime(8, 0) << kept2;
        // Unlike roaming, order counts here: SIM1's time is looked for after the state line, so an
        // earlier one is not found.
        QTest::newRow("SIM1 time before the state")
            << QByteArray("SIM1 time = 8:00\r\nSIM shedule = ON\r\nSIM2 time = 9:00\r\nOK\r\n") << false << true
            << QTime(0, 0) << kept2;
        QTest::newRow("neither ON nor OFF")
            << QByteArray("SIM shedule = MAYBE\r\nSIM1 time = 8:00\r\nSIM2 time = 9:00\r\nOK\r\n") << false << false
            << QTime(0, 0) << kept2;
        QTest::newRow("no state line")
            << QByteArray("SIM1 time = 8:00\r\nSIM2 time = 9:00\r\nOK\r\n") << false << false << QTime(0, 0) << kept2;
    }

    void scheduleAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(bool, on);
        QFETCH(QTime, time1);
        QFETCH(QTime, time2);
        answer_with("at$sim shedule?", answer);
        ui->checkBox_sim_shedule->setChecked(false);
        // No row expects 4:44, so each row shows that the read changed SIM1's time; 5:55 is kept2.
        set_times(QTime(4, 44), QTime(5, 55));
        QCOMPARE(w->read_sim_schedule(), ok);
        QCOMPARE(ui->checkBox_sim_shedule->isChecked(), on);
        QCOMPARE(shown_time(1), time1);
        QCOMPARE(shown_time(2), time2);
    }

    // The step stops at the first refusal and takes nothing back: the PIN commands and the apn
    // have been sent, and the other 9 of the 13 commands are not.
    void refusedCommandStopsTheStep()
    {
        sim_form();
        device->handler = [](const QByteArray &c) {
            return c.startsWith("at$sim1 user=") ? QByteArray("ERROR\r\n") : QByteArray();
        };
        QCOMPARE(run([&] { return w->write_step_sim(); }, false),
                 (Commands{"at$sim1 pin=1234", "at$sim2 pin reset", "at$sim1 apn=internet.a", "at$sim1 user=ua"}));
    }

    void silentOrRefusingDevice()
    {
        // Brings in the real waiting times, so it has to come before the step whose duration is
        // measured.
        RealAnswerTimeouts real(*w);
        sim_form();
        device->set_silent(true);
        QElapsedTimer clock;
        clock.start();
        // One command and no more: an unanswered command is not repeated, and the step does not go
        // on to the next.
        QCOMPARE(run([&] { return w->write_step_sim(); }, false), Commands{"at$sim1 pin=1234"});
        // The lower bound shows that the step really waited for an answer instead of failing at
        // once.
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));

        // Silence has to be lifted first, otherwise the device would not answer at all and the
        // refusal would go untested.
        device->set_silent(false);
        device->set_refuse(true);
        ui->lineEdit_pin_code_sim2->setText(QStringLiteral("kept"));
        QCOMPARE(run([&] { return w->read_sim2_settings(); }, false), Commands{"at$sim2?"});
        QCOMPARE(ui->lineEdit_pin_code_sim2->text(), QStringLiteral("kept"));
    }
};

// The moc include has to follow because the Q_OBJECT class is defined in this .cpp file and not in
// a header.
VEK_TEST_MAIN(TestTransferSim)
#include "tst_transfer_sim.moc"
