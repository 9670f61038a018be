/*
 * Judges and tidies form texts without touching a widget: a caller passes a text and gets a
 * verdict and, for addresses and phone numbers, the text to keep. Characters are compared with
 * plain ASCII ranges, so digits and letters of other alphabets fail in the PIN, phone and
 * alphanumeric checks. Nothing is remembered between calls.
 */
#include "app/validation.h"

#include <QTextCodec>

namespace Validation {

const char kNoPin[] = "no pin";
const char kNoPhone[] = "+";
const char kNoAddress[] = "0.0.0.0";
const char kNoPhoneDevice[] = "no nb";

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiAlnum(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool checkAlnumLength(int minimum, int maximum, int length, const QString &text)
{
    if (length < minimum || length > maximum)
        return false;
    if (length <= 0)
        return true;
    // Must come before the loop, because text.at(i) may not be called past the end of the text.
    if (length > text.size())
        return false;
    for (int i = 0; i < length; ++i) {
        if (!isAsciiAlnum(text.at(i)))
            return false;
    }
    return true;
}

bool isPinCode(const QString &text)
{
    if (text.size() != 4)
        return false;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

namespace {

// The device and the files speak Windows-1251; a character it lacks becomes "?".
QString through_code_page(const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("Windows-1251");
    if (!codec)
        return text;
    return codec->toUnicode(codec->fromUnicode(text));
}

} // namespace

AddressCheck normalizeAddress(const QString &text, bool ipv4Mask)
{
    AddressCheck result;
    if (text.isEmpty() || text.size() > kMaxAddressLength)
        return result;
    QString rebuilt;
    rebuilt.reserve(text.size());
    for (QChar c : through_code_page(text)) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        rebuilt.append(c);
    }
    // Set ahead of the two failing returns below, so a rejected text still goes back to the field
    // without its blanks.
    result.rewrite = true;
    result.text = rebuilt;
    if (rebuilt.isEmpty())
        return result;
    if (ipv4Mask && (rebuilt.size() < 7 || rebuilt.size() > 15))
        return result;
    result.ok = true;
    return result;
}

bool checkPhoneNumber(const QString &text, QString *cleaned)
{
    QString tidy = text;
    if (tidy.isEmpty() || tidy == QLatin1String(kNoPhoneDevice))
        tidy = QLatin1String(kNoPhone);
    *cleaned = tidy;
    if (tidy == QLatin1String(kNoPhone))
        return true;
    if (tidy.size() > kMaxPhoneLength || !tidy.startsWith(QLatin1Char('+')))
        return false;
    // Built apart from `tidy`, so a bad character leaves the tidied text in *cleaned; "+12 3-4"
    // ends as "+1234".
    QString digits = QStringLiteral("+");
    for (int i = 1; i < tidy.size(); ++i) {
        const QChar c = tidy.at(i);
        if (isAsciiDigit(c))
            digits.append(c);
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-'))
            return false;
    }
    *cleaned = digits;
    return true;
}

} // namespace Validation
