#pragma once

#include <QString>

// The rules that a setting's text must meet before it leaves the form for the
// device, a settings file or the phone-book export. Pure text operations: the
// main window applies them to its fields and reports a failing field.
namespace Validation {

// The placeholders that stand for "nothing" and count as valid.
extern const char kNoPin[];       // "no pin": no PIN code
extern const char kNoPhone[];     // "+": no phone number
extern const char kNoAddress[];   // "0.0.0.0": no address
extern const char kNoPhoneDevice[]; // "no nb": the device's and the files' "no number"

// The longest address the device takes, before blanks are removed.
constexpr int kMaxAddressLength = 255;
// The longest phone number text, the leading "+" included.
constexpr int kMaxPhoneLength = 30;

// 0-9, A-Z and a-z only: no other letter, no blank.
bool isAsciiAlnum(QChar c);
bool isAsciiDigit(QChar c);

// False when `length` lies outside minimum..maximum; true when it is 0 or less
// (only reachable with a minimum of 0 or less); otherwise true exactly when the
// first `length` characters of `text` are letters and digits. Callers pass the
// text's own length.
bool checkAlnumLength(int minimum, int maximum, int length, const QString &text);

// A PIN code: exactly four digits. "no pin" is not a PIN code. (In the
// device's 8-bit code page every character is one byte, so four characters
// are four bytes.)
bool isPinCode(const QString &text);

// The result of tidying an address field.
struct AddressCheck
{
    bool ok = false;
    bool rewrite = false; // true when `text` is to be written back into the field
    QString text;         // the text without blanks and line ends
};

// An address is a dotted IPv4 address or a host name; beyond not being empty
// nothing about its form is tested. Empty texts and texts longer than
// kMaxAddressLength fail and are left alone. Otherwise the blanks, carriage
// returns and line feeds are removed (the text passes through the program's
// 8-bit code page, as everything sent to the device does) and the result is
// written back; it fails when nothing is left, and with `ipv4Mask` (a field
// with the input mask "000.000.000.000") unless 7 to 15 characters are left.
AddressCheck normalizeAddress(const QString &text, bool ipv4Mask);

// A phone number: "+" followed by digits, blanks and dashes (which are
// dropped), at most kMaxPhoneLength characters in all. An empty text or "no nb"
// first becomes "+", which holds no number and passes. On success `*cleaned`
// receives the text to keep ("+" and the digits); on failure it receives the
// text the field keeps (the tidied text).
bool checkPhoneNumber(const QString &text, QString *cleaned);

} // namespace Validation
