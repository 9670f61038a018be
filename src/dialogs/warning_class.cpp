#include "dialogs/warning_class.h"

#include <QIcon>
#include <QLabel>

#include "forms/formfonts.h"
#include "ui_warning_class.h"

namespace {

const char *const kButtonLook =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(239, 239, 239, 255),"
    "stop:1 rgba(202, 202, 202, 255)); border-style: solid; border-color : rgb(157, 157, 157); border-width : 1px; "
    "border-radius: 2px;color : #707070; font-size : 10pt; }";

const char *const kMessageLabelLook =
    "*{ background-color: rgba(255, 255, 255, 0);border-color : rgba(255, 255, 255, 0); color : #707070;}";

QString icon_button_look(const QString &image)
{
    return QStringLiteral("* {background-color: rgba(250, 250, 250, 0); border-style: none; "
                          "border-color : rgba(153, 152, 152, 0); border-width : 0px; ")
        + QStringLiteral("image: url(:/debug/image/debug/images/") + image + QStringLiteral("); }");
}

} // namespace

warning_class::warning_class(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_warning_class)
{
    ui->setupUi(this);
    keep_form_fonts(this);
    apply_styles();
}

warning_class::~warning_class()
{
    delete ui;
}

bool warning_class::show_message(int page, const QString &text)
{
    ui->stackedWidget_warning->setCurrentIndex(page);
    result = true;
    QLabel *label = nullptr;
    switch (page) {
    case page_warning:
        label = ui->label_warning;
        break;
    case page_status:
        label = ui->label_ok;
        break;
    case page_question:
        label = ui->label_choice;
        break;
    default:
        // No caller asks for another page; show the text as a warning rather
        // than an empty box.
        ui->stackedWidget_warning->setCurrentIndex(page_warning);
        label = ui->label_warning;
        break;
    }
    apply_styles();
    label->setText(text);
    exec();
    return true;
}

void warning_class::retranslate_texts()
{
    ui->retranslateUi(this);
    ui->label_warning->clear();
    ui->label_ok->clear();
    ui->label_choice->clear();
}

void warning_class::apply_styles()
{
    setWindowIcon(QIcon(QStringLiteral(":/debug/image/debug/images/icons_uFN (1).png")));
    ui->stackedWidget_warning->setStyleSheet(QStringLiteral(
        "*{background-color: rgb(242, 245, 236);border-style: none; border-width : 0px; "
        "border-color : rgba(159, 158, 158, 0);}"));
    ui->label_choice->setStyleSheet(QString::fromLatin1(kMessageLabelLook));
    ui->label_ok->setStyleSheet(QString::fromLatin1(kMessageLabelLook));
    ui->label_warning->setStyleSheet(QString::fromLatin1(kMessageLabelLook));
    ui->label_warning_red->setStyleSheet(QStringLiteral(
        "*{ background-color: rgba(255, 255, 255, 0); border-color : rgba(255, 255, 255, 0);color : rgb(255, 0, 0); }"));
    ui->pushButton_icon_warning->setStyleSheet(icon_button_look(QStringLiteral("warning.png")));
    ui->pushButton_icon_warning_change->setStyleSheet(icon_button_look(QStringLiteral("warning.png")));
    ui->pushButton_warning_close->setStyleSheet(QString::fromLatin1(kButtonLook));
    ui->pushButton_choice_cancel->setStyleSheet(QString::fromLatin1(kButtonLook));
    ui->pushButton_choice_OK->setStyleSheet(QString::fromLatin1(kButtonLook));
    ui->pushButton_ok_OK->setStyleSheet(QString::fromLatin1(kButtonLook));
}

void warning_class::on_pushButton_warning_close_clicked()
{
    close();
}

void warning_class::on_pushButton_ok_OK_clicked()
{
    close();
}

void warning_class::on_pushButton_choice_OK_clicked()
{
    close();
}

void warning_class::on_pushButton_choice_cancel_clicked()
{
    result = false;
    close();
}
