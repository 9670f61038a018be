/*
 * Asks for a four-character password and turns an accepted entry into the login command bytes. The
 * caller runs prepare() before each modal run; the OK slot then checks the text with
 * is_acceptable_entry(), encodes it and fills `command`, and only after that sets `done` and
 * closes. A refused entry shows a warning and leaves the dialog open for another try. The check
 * and the encoding use the same codec lookup, so what passes the check is what gets sent.
 */
#include "dialogs/password_enter_class.h"

#include <QByteArray>
#include <QTextCodec>
#include <cstring>

#include "dialogs/warning_class.h"
#include "forms/formfonts.h"
#include "ui_password_enter_class.h"

namespace {

// The device commands are 8-bit text in the Windows Cyrillic code page.
QTextCodec *command_codec()
{
    return QTextCodec::codecForName("Windows-1251");
}

QByteArray to_command_bytes(const QString &text)
{
    // Qt can be built without this codec; Latin-1 then stands in, and is_acceptable_entry()
    // narrows the entry to ASCII to match.
    if (QTextCodec *codec = command_codec())
        return codec->fromUnicode(text);
    return text.toLatin1();
}

} // namespace

password_enter_class::password_enter_class(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_password_enter_class)
{
    ui->setupUi(this);
    keep_form_fonts(this);
    apply_styles();
}

password_enter_class::~password_enter_class()
{
    close();
    delete ui;
}

void password_enter_class::prepare()
{
    ui->lineEdit_enter_password_sm->clear();
    ui->lineEdit_enter_password_sm->setFocus();
    ui->lineEdit_enter_password_sm->selectAll();
    // Both flags are kept between runs, so without this reset an accepted entry of an earlier run
    // would look like an answer to this one.
    done = false;
    ok_pressed = false;
}

void password_enter_class::retranslate_texts()
{
    // The form's retranslation sets only the titles and captions; the entry
    // keeps what the user typed.
    ui->retranslateUi(this);
}

void password_enter_class::apply_styles()
{
    ui->lineEdit_enter_password_sm->setStyleSheet(QStringLiteral(
        "* { background-color: rgb(255, 255, 255); border-style: solid; border-color : rgb(160, 160, 160); "
        "border-radius: 2px; border-width : 1px; color : rgb(70, 68, 68);}"));
    // The stray ";" after the last rule would make the style engine drop the
    // whole sheet, so it is left out.
    ui->label_enter_password_sm->setStyleSheet(QStringLiteral(
        "*{ background-color: rgba(255, 255, 255, 0); border-color : rgba(255, 255, 255, 0);"
        "color : rgb(88, 99, 105); } QLabel:disabled { color: rgba(154, 161, 164, 255); }"));
    ui->pushButton_ok_enter_password_sm->setStyleSheet(QStringLiteral(
        "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(239, 239, 239, 255),"
        "stop:1 rgba(202, 202, 202, 255)); border-style: solid; border-color : rgb(157, 157, 157); "
        "border-width : 1px; border-radius: 2px;color : rgb(141, 142, 143);  }"));
}

bool password_enter_class::is_acceptable_entry(const QString &entry)
{
    if (entry.size() != 4)
        return false;
    for (const QChar c : entry) {
        // isPrint() rejects control, format and surrogate code points.
        if (!c.isPrint())
            return false;
    }
    if (QTextCodec *codec = command_codec()) {
        // Without this test fromUnicode() would put a substitute character in place of one it
        // cannot encode, and a different password would be sent. For example "12é4" is refused, as
        // the code page has no é.
        if (!codec->canEncode(entry))
            return false;
    } else {
        for (const QChar c : entry) {
            if (c.unicode() < 0x20 || c.unicode() > 0x7e)
                return false;
        }
    }
    // The encoded bytes are checked as well, because the command is framed in bytes: four
    // characters have to give exactly four bytes, none of them a control code.
    const QByteArray bytes = to_command_bytes(entry);
    if (bytes.size() != 4)
        return false;
    for (const char b : bytes) {
        // Where char is signed, Cyrillic letters (0xC0 and up) are negative and would fail the
        // comparison with 0x20 without this cast.
        const unsigned char u = static_cast<unsigned char>(b);
        if (u < 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

void password_enter_class::on_pushButton_ok_enter_password_sm_clicked()
{
    ok_pressed = true;
    const QString entry = ui->lineEdit_enter_password_sm->text();
    if (!is_acceptable_entry(entry)) {
        // A temporary, parentless message that dies with this call.
        warning_class message(nullptr);
        message.show_message(warning_class::page_warning, tr("Error pasword!"));
        return;
    }
    // The length is fixed by the check above: 7 bytes of prefix, 4 of password and 1 for CR make
    // 12, well within the 50 of `command`.
    const QByteArray text = QByteArrayLiteral("at$pas=") + to_command_bytes(entry) + '\r';
    // Zeroing the whole buffer also supplies the terminating NUL, which the copy below does not
    // include.
    std::memset(command, 0, sizeof command);
    std::memcpy(command, text.constData(), static_cast<size_t>(text.size()));
    done = true;
    close();
}

void password_enter_class::on_lineEdit_enter_password_sm_editingFinished()
{
}
