#pragma once

#include <QString>
#include <QStringList>

// The choice boxes whose values a device write sends. A box without a
// choice would go out as "-1", as an empty value, or as a choice nobody
// made; the write driver asks for a value before anything is sent.

// What the form says about which settings groups a write sends.
struct WriteChoiceFacts
{
    int work_mode = 0;                // index of the work-mode box: 0 client, 1 server, 2 CSD only
    bool net_band = false;            // the model has a network-band setting
    bool sms_on_gprs_error = false;   // an SMS goes out when GPRS fails
    bool sms_on_ip_change = false;    // an SMS goes out when the IP address changes
    bool gpio_input[2] = {};          // GPIO1, GPIO2 are inputs
    bool gpio_input_sms[2] = {};      // ... whose function sends an SMS
    bool adc_on = false;              // the ADC input measures
    bool csd_specific_numbers = false; // CSD calls only from a phone group
    bool wake_up_at_times = false;    // the wait mode wakes at set times
    bool server_waits[4] = {};        // server n takes part in the wait mode
    bool wake_up_row_on[4][5] = {};   // wake-up time `row` of server n is on
};

// The object names of the boxes the write sends with these facts, in the
// order the write sends them.
QStringList sent_choice_boxes(const WriteChoiceFacts &facts);

// A box whose current choice cannot be sent: nothing chosen, or an empty text.
bool choice_missing(int index, const QString &text);
