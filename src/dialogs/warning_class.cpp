#include "dialogs/warning_class.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>

#include "dialogs/activationwait.h"
#include "dialogs/messagetext.h"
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

// Room kept free between a grown dialog and the edges of its screen.
constexpr int kScreenMargin = 60;

// The width a label lays its text out in: inside its frame and margin, less
// the indent that a framed label keeps on its aligned side.
int text_width(const QLabel *label)
{
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    return room.width();
}

} // namespace

warning_class::warning_class(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_warning_class)
{
    ui->setupUi(this);
    keep_form_fonts(this);
    // A message wider than its label goes on to further lines instead of
    // being cut at the label's edge; the dialog grows when they need room.
    for (QLabel *label : {ui->label_warning, ui->label_ok, ui->label_choice})
        label->setWordWrap(true);
    form_size = size();
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *w : widgets)
        form_geometry.insert(w, w->geometry());
    apply_styles();
}

warning_class::~warning_class()
{
    delete ui;
}

bool warning_class::show_message(int page, const QString &text)
{
    if (page != page_warning && page != page_status && page != page_question) {
        // No caller asks for another page; show the text as a warning rather
        // than an empty box.
        page = page_warning;
    }
    result = true;
    confirmed = false;
    if (program_ending)
        return true;
    ui->stackedWidget_warning->setCurrentIndex(page);
    QLabel *label = message_label(page);
    apply_styles();
    label->setText(text);
    fit_to_text(label, widen_by);
    widen_by = 0;
    place_over_window();
    run_modal(*this);
    return true;
}

bool warning_class::show_message(int page, const QString &text, const QStringList &names)
{
    QLabel *label = message_label(page);
    apply_styles(); // the label's frame and font as the message will show them
    label->ensurePolished();
    label->setGeometry(form_geometry.value(label));
    const QFontMetrics metrics = label->fontMetrics();
    const int width = text_width(label);
    // As much wider as the longest name needs, within the screen; a name
    // that is wider still goes on to further lines.
    int widest = 0;
    for (const QString &name : names)
        widest = qMax(widest, metrics.horizontalAdvance(name));
    const QScreen *screen = owner_window() ? owner_window()->screen() : QGuiApplication::primaryScreen();
    const int spare = screen ? screen->availableGeometry().width() - kScreenMargin - form_size.width() : 0;
    widen_by = qBound(0, widest - width, qMax(0, spare));
    return show_message(page, messagetext::with_names(text, names, metrics, width + widen_by));
}

QLabel *warning_class::message_label(int page) const
{
    switch (page) {
    case page_status:
        return ui->label_ok;
    case page_question:
        return ui->label_choice;
    default:
        return ui->label_warning;
    }
}

// Back to the form's sizes; then `widen` pixels wider, with the buttons below
// the label kept in the middle, and as much taller as the label's text needs,
// with the widgets below the label moving down with the dialog's bottom edge.
void warning_class::fit_to_text(QLabel *label, int widen)
{
    for (auto it = form_geometry.constBegin(); it != form_geometry.constEnd(); ++it)
        it.key()->setGeometry(it.value());
    const QRect room = form_geometry.value(label);
    const QList<QWidget *> siblings = label->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QList<QWidget *> below;
    for (QWidget *w : siblings) {
        if (w != label && w->y() >= room.bottom())
            below << w;
    }
    QStackedWidget *stack = ui->stackedWidget_warning;
    if (widen > 0) {
        label->resize(room.width() + widen, room.height());
        for (QWidget *w : below)
            w->move(w->x() + widen / 2, w->y());
        stack->resize(stack->width() + widen, stack->height());
    }
    int grow = label->heightForWidth(label->width()) - room.height();
    // Never taller than the screen the dialog will stand on.
    const QScreen *screen = owner_window() ? owner_window()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        grow = qMin(grow, screen->availableGeometry().height() - kScreenMargin - form_size.height());
    if (grow > 0) {
        label->resize(label->width(), room.height() + grow);
        for (QWidget *w : below)
            w->move(w->x(), w->y() + grow);
        stack->resize(stack->width(), stack->height() + grow);
    } else {
        grow = 0;
    }
    resize(form_size.width() + qMax(widen, 0), form_size.height() + grow);
}

// The window the message is about: the nearest shown window among the
// dialog's owners, or else the application's active window.
QWidget *warning_class::owner_window() const
{
    QWidget *anchor = parentWidget() ? parentWidget()->window() : nullptr;
    while (anchor && !anchor->isVisible())
        anchor = anchor->parentWidget() ? anchor->parentWidget()->window() : nullptr;
    if (!anchor) {
        QWidget *active = QApplication::activeWindow();
        if (active && active != this && active->isVisible())
            anchor = active;
    }
    return anchor;
}

// Over the middle of the window the message is about. A message asked through
// a dialog that is not on the screen (the new-operator dialog while the last
// settings file is loaded at start-up) would otherwise be placed over that
// dialog's unplaced frame, in the screen's corner.
void warning_class::place_over_window()
{
    if (QWidget *anchor = owner_window()) {
        adjustPosition(anchor);
    } else {
        // Let the dialog place itself as Qt does, over its parent or the screen.
        setAttribute(Qt::WA_Moved, false);
    }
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
    confirmed = true;
    close();
}

void warning_class::on_pushButton_choice_cancel_clicked()
{
    result = false;
    close();
}
