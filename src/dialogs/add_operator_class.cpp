#include "dialogs/add_operator_class.h"

#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "dialogs/activationwait.h"
#include "dialogs/warning_class.h"
#include "forms/formfonts.h"
#include "ui_add_operator_class.h"

namespace {

const char *const kGroupLook =
    "*{ background-color: rgb(242, 245, 236); border-style: solid; border-color : rgb(170, 170, 171); "
    "border-radius: 0px ; border-width : 1px; }";
const char *const kFieldLook =
    "* { background-color: rgb(255, 255, 255); border-style: solid; border-color : rgb(160, 160, 160); "
    "border-radius: 2px; border-width : 1px; color : rgb(70, 68, 68);}";
const char *const kLabelLook =
    "*{ background-color: rgba(255, 255, 255, 0); border-color : rgba(255, 255, 255, 0);color : rgb(88, 99, 105); }"
    " QLabel:disabled { color: rgba(154, 161, 164, 255); }";
// The look's border shows no colour but takes a pixel at each edge, and a
// label clips its text to the room inside it: in the 16-pixel password label
// the descender of the Russian "Пароль" would lose its lowest row. Negative
// padding above and below gives the label's full height back to its text,
// which stays centred where it was.
const char *const kFullHeightLabel = " QLabel { padding-top: -1px; padding-bottom: -1px; }";
const char *const kButtonLook =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(239, 239, 239, 255),"
    "stop:1 rgba(202, 202, 202, 255)); border-style: solid; border-color : rgb(157, 157, 157); border-width : 1px; "
    "border-radius: 2px;color : #707070; }";

void focus_and_select(QLineEdit *field)
{
    field->setFocus();
    field->selectAll();
}

} // namespace

add_operator_class::add_operator_class(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_add_operator_class)
{
    ui->setupUi(this);
    keep_form_fonts(this);
    line_count = 0;
    operator_count = 0;
    pending_index = 0;
    operator_added = false;
    asked_sim1 = false;
    asked_sim2 = false;
    alloc_operator_table();
}

add_operator_class::~add_operator_class()
{
    free_operator_table();
    delete ui;
}

void add_operator_class::alloc_operator_table()
{
    buf_operator = QVector<operator_record>(qMax(line_count, 0));
}

void add_operator_class::free_operator_table()
{
    buf_operator.clear();
    buf_operator.squeeze();
}

bool add_operator_class::ask_add_operator(const QString &password, const QString &user, const QString &apn)
{
    operator_added = false;
    {
        warning_class question(this);
        question.show_message(warning_class::page_question, tr("Want to add new operator?"));
        if (!question.result) {
            asked_sim1 = false;
            asked_sim2 = false;
            return true;
        }
    }
    clear_fields();
    ui->lineEdit_user_add->setText(user);
    ui->lineEdit_password_add->setText(password);
    ui->lineEdit_apn_add->setText(apn);
    apply_styles();
    run_modal(*this);
    return true;
}

bool add_operator_class::check_fields()
{
    if (ui->lineEdit_user_add->text().isEmpty())
        ui->lineEdit_user_add->setText(QLatin1String(kNoLogin));
    if (ui->lineEdit_password_add->text().isEmpty())
        ui->lineEdit_password_add->setText(QLatin1String(kNoPassword));

    // The credentials go to the device as plain ASCII; a ";" would end the
    // value early when opr.ini is read back, so it is refused the same way.
    for (QLineEdit *field : {ui->lineEdit_user_add, ui->lineEdit_password_add, ui->lineEdit_apn_add}) {
        const QString text = field->text();
        if (!operator_text_printable(text) || !operator_value_storable(text)) {
            focus_and_select(field);
            return false;
        }
    }

    // The name is free text, but it must survive a round trip through opr.ini.
    const QString name = ui->lineEdit_operator_add->text();
    if (name.isEmpty() || !operator_value_storable(name)) {
        warning_class(this).show_message(warning_class::page_warning, tr("Error enter data!"));
        focus_and_select(ui->lineEdit_operator_add);
        return false;
    }
    if (ui->lineEdit_apn_add->text().isEmpty()) {
        warning_class(this).show_message(warning_class::page_warning, tr("Error enter data!"));
        focus_and_select(ui->lineEdit_apn_add);
        return false;
    }

    // opr.ini keeps its lines in the system's code page: a character it lacks
    // would come back as "?", and the profile would no longer be the one typed.
    const std::pair<QLineEdit *, QLabel *> fields[] = {
        {ui->lineEdit_operator_add, ui->label_device_operator_add},
        {ui->lineEdit_user_add, ui->label_device_user_add},
        {ui->lineEdit_password_add, ui->label_device_password_add},
        {ui->lineEdit_apn_add, ui->label_device_apn_add},
    };
    for (const auto &[field, label] : fields) {
        if (!operator_text_round_trips(field->text(), operator_file_codec())) {
            const QString text = tr("opr.ini cannot keep the characters of the field:") + QStringLiteral("<br>")
                + label->text().toHtmlEscaped();
            warning_class(this).show_message(warning_class::page_warning, text);
            focus_and_select(field);
            return false;
        }
    }
    return true;
}

void add_operator_class::on_pushButton_add_operator_add_clicked()
{
    if (!check_fields())
        return;

    const operator_record record{ui->lineEdit_operator_add->text(), ui->lineEdit_user_add->text(),
                                 ui->lineEdit_password_add->text(), ui->lineEdit_apn_add->text()};
    const QString line = format_operator_line(record);

    // The line ends in CR LF on every platform. A line that cannot be stored
    // whole leaves opr.ini as it was, and the dialog stays open as typed.
    if (line.isEmpty() || !append_operator_line(QString::fromLatin1(kOperatorFileName), line)) {
        warning_class(this).show_message(warning_class::page_warning, tr("Error open file"));
        return;
    }
    operator_added = true;
    warning_class(this).show_message(warning_class::page_status, tr("The operator added"));
    clear_fields();
    close();
}

void add_operator_class::on_pushButton_back_operator_add_clicked()
{
    operator_added = false;
    close();
}

void add_operator_class::on_lineEdit_user_add_editingFinished()
{
}

void add_operator_class::on_lineEdit_password_add_editingFinished()
{
}

void add_operator_class::clear_fields()
{
    ui->lineEdit_operator_add->clear();
    ui->lineEdit_user_add->clear();
    ui->lineEdit_password_add->clear();
    ui->lineEdit_apn_add->clear();
}

void add_operator_class::apply_styles()
{
    ui->groupBox_operator_add->setStyleSheet(QLatin1String(kGroupLook));
    for (QLineEdit *field : {ui->lineEdit_operator_add, ui->lineEdit_user_add, ui->lineEdit_password_add,
                             ui->lineEdit_apn_add})
        field->setStyleSheet(QLatin1String(kFieldLook));
    for (QWidget *label : {static_cast<QWidget *>(ui->label_device_operator_add),
                           static_cast<QWidget *>(ui->label_device_user_add),
                           static_cast<QWidget *>(ui->label_device_apn_add)})
        label->setStyleSheet(QLatin1String(kLabelLook));
    ui->label_device_password_add->setStyleSheet(QLatin1String(kLabelLook) + QLatin1String(kFullHeightLabel));
    ui->pushButton_add_operator_add->setStyleSheet(QLatin1String(kButtonLook));
    ui->pushButton_back_operator_add->setStyleSheet(QLatin1String(kButtonLook));
}

void add_operator_class::retranslate_texts()
{
    ui->retranslateUi(this);
}
