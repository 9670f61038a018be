#pragma once

#include <QByteArray>
#include <QString>

// The data that the device self-test collects for its report, and the parsing
// of the radio module's replies that fill it. Nothing here touches a widget or
// the link: every function works on the text handed to it and never reads past
// its end, so a short or garbled reply only leaves fields empty.

// The serving cell of a cell-monitoring answer.
struct serving_cell_record
{
    QString mcc;
    QString mnc;
    QString lac;
    QString cell_id;
    QString bsic;
    QString chann;
    QString rxlev;
    QString rxlev_full;
    QString rxlev_sub;
    QString rxqual;
    QString rxqual_full;
    QString rxqual_sub;
    QString timeslot;
};

// One neighbour cell of a cell-monitoring answer.
struct neighbour_cell_record
{
    QString mcc;
    QString mnc;
    QString lac;
    QString cell_id;
    QString bsic;
    QString chann;
    QString rxlev;
};

// Timing advance, signal strength and bit error rate.
struct other_cell_data_record
{
    QString ta;
    QString rssi;
    QString ber;
};

struct cell_monitoring_record
{
    serving_cell_record serving;
    neighbour_cell_record neighbour[6];
    other_cell_data_record other;
};

// Expected settings and results of one SIM card.
struct sim_state_record
{
    QString operator_name;
    QString apn;
    QString login;
    QString password;
    QString csq;
    QString registration;
    QString work_mode;
    QString gprs;
    QString server1_address;
    QString server1_connected;
    QString server1_send_time;
    bool server1_ufn = false;
    bool server2_enabled = false;
    QString server2_address;
    QString server2_connected;
    QString server2_send_time;
    bool monitoring_enabled = false;
    QString monitoring_address;
    QString monitoring_connected;
    QString monitoring_send_time;
    bool ping1_enabled = false;
    QString ping1_address;
    QString ping1_connected;
    bool ping2_enabled = false;
    QString ping2_address;
    QString ping2_connected;
    QString server_started;
    QString local_ip;
    QString incoming_port;
};

// The 13 serving-cell fields in record order (for the report lines).
const QString *serving_field(const serving_cell_record &record, int index);
QString *serving_field(serving_cell_record &record, int index);
const QString *neighbour_field(const neighbour_cell_record &record, int index);
QString *neighbour_field(neighbour_cell_record &record, int index);

// Empties every text of a record; the flags of a SIM record keep their values.
void clear_serving(serving_cell_record &record);
void clear_neighbour(neighbour_cell_record &record);
void clear_other(other_cell_data_record &record);
void clear_cell(cell_monitoring_record &record);
void clear_sim_texts(sim_state_record &record);

// The field rule of the cell-monitoring answer: the characters from `start` up
// to the next comma or the end; `*next` receives the index one past that comma
// (the text's length when the end was reached). A start at or past the end
// gives an empty field.
QString next_field(const QString &text, int start, int *next);

// Splits the characters behind "^SMOND:" (up to the carriage return) into the
// record: 13 serving fields, 6 x 7 neighbour fields, ta and rssi, and `ber`
// with everything that remains. Purely positional.
void parse_cell_text(const QString &text, cell_monitoring_record &record);

// ---- Replies of the radio module -------------------------------------------
// Each takes the copy of an answer (bytes up to the first NUL or `length`).

// "+creg: " of an "at+creg?" answer, letters of the answer folded: the value
// (0 to 5, or 10 for no or an unknown answer), the text for the record and
// whether the check counts as made (see the registration table).
struct registration_result
{
    int value = 10;
    bool set_text = true; // false: the record's text is left unchanged
    QString text;
    bool ok = false;
};
registration_result parse_registration(const char *answer, int length);

// "+csq: ": up to two leading decimal digits behind the label. False when the
// label is missing.
bool parse_signal_quality(const char *answer, int length, QString *digits);

// The text behind `label` up to the next carriage return (or the end). False
// when the label is missing. Letters of the answer are folded.
bool text_behind_label(const char *answer, int length, const char *label, QByteArray *out);

// IMEI: the decimal digits behind the echo "at+cgsn\r", other characters
// skipped, up to the first "K" or the end. False when the echo is missing.
bool parse_imei(const char *answer, int length, QString *imei);

// State of service profile `profile` in an "at^sisi?" answer: the digit two
// characters behind the profile digit of its "^sisi: " line. False when no
// line names the profile or the state is not a digit.
bool parse_service_state(const char *answer, int length, int profile, int *state);

// The send time hh.mm.ss from the 14-character time stamp YYYYMMDDhhmmss right
// before ",mod=". False when there is no ",mod=" or fewer than 14 characters
// precede it.
bool parse_send_time(const char *answer, int length, QString *time);

// The module's own address: the characters between the first pair of double
// quotes at or behind "^SICI: 0,". False when the label is missing. A missing
// closing quote takes the rest of the copy.
bool parse_local_address(const char *answer, int length, QString *address);

// "+cpin: " present, and whether it says "ready".
bool parse_pin_state(const char *answer, int length, bool *ready);

// ---- Report helpers ------------------------------------------------------

// The class of a signal quality text (not a whole number counts as 0):
// 0 not detectable (99), 1 very weak (up to 8), 2 weak (9 to 15), 3 medium
// (16 to 19), 4 strong (20 to 24), 5 very strong (25 to 98, 100 and more).
int signal_class(const QString &csq);

// VER and REV of the identification message from the software version text;
// the hardware field from the hardware version text.
void software_version_parts(const QString &software, QString *version, QString *revision);
QString hardware_version_field(const QString &hardware);

// A value that may stand in the identification message unchanged: no comma
// (the server splits the message on commas), no double quote and no control
// character.
bool message_value_safe(const QString &value);
