// Every caption of the window and of its dialogs fits its widget, in English
// and in Russian: labels, buttons, side and row tabs, check boxes, radio
// buttons and the items of closed combo boxes, measured with the font each
// widget really has, and in each dialog as it shows when the program opens
// it, under its look; every label shows its lines whole from the top of
// their letters to the bottom of their descenders; and an open item list shows
// every item whole.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <iterator>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "dialogs/com_port_connect_class.h"
#include "dialogs/gprs_pwd_class.h"
#include "dialogs/password_enter_class.h"
#include "dialogs/pin_enter_class.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/sim_in_class.h"
#include "dialogs/test_class.h"
#include "dialogs/warning_class.h"
#include "forms/orientationbutton.h"
#include "forms/ui_mainvek.h"
#include "support/labelroom.h"
#include "support/modaldriver.h"
#include "support/testsupport.h"

namespace {

QString builtTranslations()
{
    return qEnvironmentVariable("VEK_TEST_BINARY_DIR") + QStringLiteral("/translations");
}

// Captions whose English text already overflows the geometry the form gives
// its widget (measured in the form's own fonts). Their Russian text must still
// fit.
struct Exception
{
    const char *name;
    const char *reason;
};

const Exception kExceptions[] = {
    {"label_No", "\"No.\" in Arial 10 bold needs 23 pixels; the 21-pixel phone-group header leaves 19"},
    {"label_No_3", "the same header on the phone-name page"},
    {"label_ip_server2", "\"IP/address:\" needs one pixel more than the label has"},
    {"label_ip_server3", "as for server 2"},
    {"label_ip_server4", "as for server 2"},
    {"checkBox_rtc_synchr", "\"Synchronization with PC\" needs 3 pixels more than the box has"},
    {"checkBox_sms_setting_enabled", "\"Change setting by SMS is enabled\" needs 7 pixels more"},
};

bool isException(const QString &name, bool russian)
{
    for (const Exception &e : kExceptions) {
        if (name == QLatin1String(e.name))
            return !russian;
    }
    return false;
}

// What the widget draws: rich text as the plain text it shows.
QString shownText(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

// The window switched to `language` (0 English, 1 Russian), shown.
void showIn(MainVEK &w, int language)
{
    w.translations_dir = builtTranslations();
    emit w.form()->comboBox_language->activated(language);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

struct Misfit
{
    QString widget;
    QString text;
    QSize needed;
    QSize available;
    QString font;
};

// The text must fit the width of its room. Its height matters only when it
// has more than one line: a single line is centred, and what overflows a low
// widget is the empty band above and below the letters. Lines may use the
// whole height of the widget. This is a measure of the font's boxes, not of
// the letters: whether a label really shows its letters whole is settled by
// cutRows() below, from what the label draws.
bool fits(const QFontMetrics &metrics, const QRect &room, int height, int flags, const QString &text,
          QSize *needed)
{
    const QRect bounds = metrics.boundingRect(room, flags, text);
    *needed = bounds.size();
    if (bounds.width() > room.width())
        return false;
    const int oneLine = metrics.boundingRect(QRect(), flags & ~Qt::TextWordWrap, QStringLiteral("X")).height();
    return bounds.height() <= oneLine || bounds.height() - metrics.descent() <= height;
}

// The rows of a label that its text inks, drawn as the program draws it: its
// font, sheet, frame, margin, indent and alignment. The rows that differ from
// the label drawn without its text are the text's.
QVector<bool> inkRows(QLabel *label)
{
    const QImage shown = label->grab().toImage();
    const QString text = label->text();
    label->setText(QString());
    const QImage blank = label->grab().toImage();
    label->setText(text);
    QVector<bool> rows(shown.height(), false);
    for (int y = 0; y < shown.height() && y < blank.height(); ++y) {
        for (int x = 0; x < shown.width() && x < blank.width(); ++x) {
            if (shown.pixel(x, y) != blank.pixel(x, y)) {
                rows[y] = true;
                break;
            }
        }
    }
    return rows;
}

// How many rows of its letters a label cuts off above and below: rows that
// its text inks when the label has room for all of it, but that the label
// does not show. A label clips its text to the room inside its frame, sheet
// border, padding and margin, and the widgets it lies in clip the label.
struct CutRows
{
    int above = 0;
    int below = 0;
    int height = 0;
};

CutRows cutRows(QLabel *label)
{
    CutRows cut;
    const QRect geometry = label->geometry();
    cut.height = geometry.height();
    // The band of the label in sight, in its own coordinates.
    QRect band = label->rect();
    for (QWidget *up = label->parentWidget(); up; up = up->parentWidget()) {
        band &= QRect(label->mapFrom(up, QPoint(0, 0)), up->size());
        if (up->isWindow())
            break;
    }
    QVector<bool> shown = inkRows(label);
    for (int y = 0; y < shown.size(); ++y)
        shown[y] = shown.at(y) && y >= band.top() && y <= band.bottom();

    // Drawn taller, the label has room for all of its letters. A taller label
    // places its text elsewhere unless it grows on the sides its text keeps
    // to: both for centred lines, down for lines that hang from the top or
    // for rich text taller than its room, up for lines that stand on the
    // bottom. So it is grown each way, and measured the way whose text inks
    // every row that the label shows inked, and the fewest others.
    const int extra = qMax(40, geometry.height());
    const QSize minimum = label->minimumSize();
    const QSize maximum = label->maximumSize();
    label->setMinimumSize(0, 0);
    label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QPair<int, int> growths[] = {{extra, extra}, {0, extra}, {extra, 0}};
    QVector<bool> whole;
    int wholeTop = 0;
    QPair<int, int> bestMismatch(-1, -1);
    for (const auto &growth : growths) {
        label->setGeometry(geometry.adjusted(0, -growth.first, 0, growth.second));
        const QVector<bool> rows = inkRows(label);
        QPair<int, int> mismatch(0, 0); // (rows shown but not inked, rows inked but not shown)
        for (int y = 0; y < shown.size(); ++y) {
            const bool inked = rows.value(growth.first + y);
            mismatch.first += shown.at(y) && !inked;
            mismatch.second += inked && !shown.at(y);
        }
        if (bestMismatch.first < 0 || mismatch < bestMismatch) {
            bestMismatch = mismatch;
            whole = rows;
            wholeTop = growth.first;
        }
    }
    label->setMinimumSize(minimum);
    label->setMaximumSize(maximum);
    label->setGeometry(geometry);

    // The rows inked with room for everything that the label leaves out,
    // above its first row shown and below its last.
    const int firstShown = shown.indexOf(true);
    const int lastShown = shown.lastIndexOf(true);
    for (int y = 0; y < whole.size(); ++y) {
        const int row = y - wholeTop;
        if (!whole.at(y) || (row >= 0 && row < shown.size() && shown.at(row)))
            continue;
        if (firstShown < 0 || row < firstShown)
            ++cut.above;
        else if (row > lastShown)
            ++cut.below;
    }
    return cut;
}

// What a label with text cuts off of its letters, described; empty when it
// shows them whole.
QString cutText(QLabel *label)
{
    QString text = shownText(label->text(), label->textFormat());
    if (text.trimmed().isEmpty())
        return QString();
    label->ensurePolished();
    const CutRows cut = cutRows(label);
    if (cut.above == 0 && cut.below == 0)
        return QString();
    return QStringLiteral("%1 \"%2\" loses %3 px above and %4 px below its %5 px in %6")
        .arg(label->objectName(), text.replace('\n', "\\n"))
        .arg(cut.above)
        .arg(cut.below)
        .arg(cut.height)
        .arg(label->font().toString());
}

QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

// Checks one widget, in its own font or in `font`; returns false with the
// figures when its text does not fit.
bool check(QWidget *widget, Misfit *misfit, const QFont *font = nullptr)
{
    widget->ensurePolished();
    const QFont shown = font ? *font : widget->font();
    const QFontMetrics metrics(shown);
    QString text;
    QRect room;
    int height = widget->height();
    int flags = Qt::TextShowMnemonic;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        text = shownText(label->text(), label->textFormat());
        room = label_text_room(label);
        flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        text = box->text();
        const QStyleOptionButton option = buttonOption(box);
        room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        text = radio->text();
        const QStyleOptionButton option = buttonOption(radio);
        room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        text = button->text();
        QStyleOptionButton option = buttonOption(button);
        auto *turned = dynamic_cast<OrientationButton *>(button);
        const bool vertical = turned && turned->orientation() == Qt::Vertical;
        if (vertical) {
            option.rect.setSize(option.rect.size().transposed());
            height = widget->width();
        }
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!button->icon().isNull())
            room.setWidth(room.width() - button->iconSize().width() - 4);
        flags |= Qt::AlignCenter;
    } else {
        return true;
    }
    text = text.trimmed();
    if (text.isEmpty())
        return true;
    QSize needed;
    if (fits(metrics, room, height, flags, text, &needed))
        return true;
    misfit->widget = widget->objectName();
    misfit->text = text;
    misfit->needed = needed;
    misfit->available = room.size();
    misfit->font = shown.toString();
    return false;
}

// A closed combo box shows its current item in the edit field; every item
// may become the current one.
void checkItems(QComboBox *box, QList<Misfit> *found)
{
    box->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.iconSize = box->iconSize();
    QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const QFontMetrics metrics(box->font());
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        int width = metrics.horizontalAdvance(text);
        if (!box->itemIcon(i).isNull())
            width += box->iconSize().width() + 4;
        if (width <= room.width())
            continue;
        Misfit misfit;
        misfit.widget = box->objectName() + QStringLiteral("[%1]").arg(i);
        misfit.text = text;
        misfit.needed = QSize(width, metrics.height());
        misfit.available = room.size();
        misfit.font = box->font().toString();
        found->append(misfit);
    }
}

QList<Misfit> misfits(MainVEK &w)
{
    QList<Misfit> found;
    const QList<QWidget *> widgets = w.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        Misfit misfit;
        if (!check(widget, &misfit))
            found.append(misfit);
        if (auto *box = qobject_cast<QComboBox *>(widget))
            checkItems(box, &found);
    }
    return found;
}

// Every caption of a shown dialog that does not fit, in the widget's own
// font and, for a caption set in Arial, in its stand-in DejaVu Sans; and every
// label that reaches into an input field beside it.
QStringList dialogMisfits(QWidget *dialog, bool standIn)
{
    QStringList report;
    const auto describe = [dialog](const Misfit &m) {
        return QStringLiteral("%1 %2 \"%3\" needs %4x%5, has %6x%7 in %8")
            .arg(dialog->objectName(), m.widget, QString(m.text).replace('\n', "\\n").remove('\r'))
            .arg(m.needed.width())
            .arg(m.needed.height())
            .arg(m.available.width())
            .arg(m.available.height())
            .arg(m.font);
    };
    const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Only what this window shows: not another dialog's widgets, not a
        // hidden page or button.
        if (widget->window() != dialog || !widget->isVisibleTo(dialog))
            continue;
        QList<QFont> fonts{widget->font()};
        if (standIn && widget->font().family() == QLatin1String("Arial")) {
            QFont font = widget->font();
            font.setFamily(QStringLiteral("DejaVu Sans"));
            fonts << font;
        }
        for (const QFont &font : fonts) {
            Misfit m;
            if (!check(widget, &m, &font))
                report << describe(m);
        }
        if (auto *box = qobject_cast<QComboBox *>(widget)) {
            QList<Misfit> found;
            checkItems(box, &found);
            for (const Misfit &m : found)
                report << describe(m);
        }
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString cut = cutText(label);
            if (!cut.isEmpty())
                report << dialog->objectName() + QLatin1Char(' ') + cut;
            // A label keeps clear of the fields beside it.
            const QRect reach = label->geometry().adjusted(0, 0, 1, 0);
            for (QObject *sibling : label->parentWidget()->children()) {
                auto *field = qobject_cast<QWidget *>(sibling);
                const bool isField = qobject_cast<QLineEdit *>(sibling) || qobject_cast<QComboBox *>(sibling)
                    || qobject_cast<QTextEdit *>(sibling);
                if (isField && field->isVisibleTo(dialog) && field->geometry().intersects(reach))
                    report << QStringLiteral("%1 %2 touches %3")
                                  .arg(dialog->objectName(), label->objectName(), field->objectName());
            }
        }
    }
    return report;
}

// Whether DejaVu Sans, Arial's stand-in, is there to measure in: a family
// that is missing would silently be drawn in another one.
bool standInInstalled()
{
    const QString family = QStringLiteral("DejaVu Sans");
    return QFontDatabase().families().contains(family) && QFontInfo(QFont(family)).family() == family;
}

using Inspect = std::function<void(QWidget *dialog)>;

// Answers the next modal dialog: inspects it, then closes it as the window's
// close button does.
void inspectAndClose(ModalDriver &driver, const Inspect &inspect)
{
    driver.then([inspect](QWidget *dialog) {
        inspect(dialog);
        dialog->close();
    });
}

QString mainText(const char *source)
{
    return QCoreApplication::translate("MainVEK", source);
}

// How the program opens each of its dialogs, with the texts it hands them.
// Each opening hands every window it shows to `inspect` and closes it again:
// `windows` of them.
struct Opening
{
    const char *name;
    int windows;
    void (*open)(MainVEK &w, ModalDriver &driver, const Inspect &inspect);
};

const Opening kOpenings[] = {
    {"message", 4, [](MainVEK &w, ModalDriver &driver, const Inspect &inspect) {
         // The longest texts of each page.
         const struct {
             int page;
             QString text;
         } messages[] = {
             {warning_class::page_warning, mainText("Module error: COM-port1 no answer")},
             {warning_class::page_warning,
              mainText("Loading file for<br>") + QStringLiteral("VEK2-232") + mainText("<br>Check the settings!")},
             {warning_class::page_status, mainText("Set the default settings")},
             {warning_class::page_question, mainText("Want to add new operator?")},
         };
         for (const auto &m : messages) {
             inspectAndClose(driver, inspect);
             w.warning->show_message(m.page, m.text);
         }
     }},
    {"progress", 7, [](MainVEK &w, ModalDriver &, const Inspect &inspect) {
         const char *const captions[] = {"Read VEK-settings", "Download VEK-settings", "Record time",
                                         "Record GPRS login", "Reading the file",      "Saving the file",
                                         "Download the program"};
         for (const char *caption : captions) {
             w.progress_bar->start(10, mainText(caption));
             inspect(w.progress_bar);
             w.progress_bar->stop();
         }
     }},
    {"service password", 2, [](MainVEK &w, ModalDriver &driver, const Inspect &inspect) {
         // An entry that is not four characters long is refused in a message
         // of the dialog's own.
         driver.then([inspect](QWidget *dialog) {
             inspect(dialog);
             QTimer::singleShot(0, dialog, [dialog] {
                 ModalDriver::clickButton(dialog, QStringLiteral("pushButton_ok_enter_password_sm"));
                 dialog->close();
             });
         });
         inspectAndClose(driver, inspect);
         w.password_enter->prepare();
         w.password_enter->exec();
     }},
    {"PIN", 1, [](MainVEK &w, ModalDriver &driver, const Inspect &inspect) {
         inspectAndClose(driver, inspect);
         w.pin_enter->ask_pin(QStringLiteral("1234"));
     }},
    {"monitoring password", 1, [](MainVEK &w, ModalDriver &driver, const Inspect &inspect) {
         inspectAndClose(driver, inspect);
         w.gprs_pwd->password = QStringLiteral("0839");
         w.gprs_pwd->ask_password();
     }},
    {"SIM tray", 1, [](MainVEK &w, ModalDriver &driver, const Inspect &inspect) {
         inspectAndClose(driver, inspect);
         w.sim_in->show_sim(2, mainText("Without operator"), QStringLiteral("no apn"), QStringLiteral("no password"),
                            QStringLiteral("no login"));
     }},
    {"new operator", 2, [](MainVEK &w, ModalDriver &driver, const Inspect &inspect) {
         driver.then([inspect](QWidget *question) {
             inspect(question);
             ModalDriver::clickButton(question, QStringLiteral("pushButton_choice_OK"));
         });
         inspectAndClose(driver, inspect);
         w.add_operator->asked_sim1 = true;
         w.add_operator->ask_add_operator(QStringLiteral("no password"), QStringLiteral("no login"),
                                          QStringLiteral("internet"));
     }},
    {"terminal port", 1, [](MainVEK &w, ModalDriver &driver, const Inspect &inspect) {
         w.com_port_connect->clear_ports();
         w.com_port_connect->insert_port(0, QStringLiteral("COM12"));
         w.com_port_connect->insert_port(1, QStringLiteral("ttyUSB0"));
         inspectAndClose(driver, inspect);
         w.com_port_connect->choose(0);
     }},
    {"test report", 1, [](MainVEK &w, ModalDriver &, const Inspect &inspect) {
         w.report_date_time();
         w.copy_names_to_report();
         w.test_report->make_report();
         inspect(w.test_report);
         w.test_report->close();
     }},
};

// Whether two pictures of a list agree in the first `columns` columns of one row.
bool sameColumns(const QImage &a, const QImage &b, const QRect &row, int columns)
{
    for (int y = row.top(); y <= row.bottom() && y < a.height() && y < b.height(); ++y) {
        for (int x = 0; x < columns && x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
        }
    }
    return true;
}

// The offscreen platform reports for every popup that it cannot raise it or
// grab the keyboard; those notes say nothing about the lists and are dropped
// while the lists are opened. Every other message passes on.
class PopupNotesFilter
{
public:
    PopupNotesFilter() { s_previous = qInstallMessageHandler(filter); }
    ~PopupNotesFilter() { qInstallMessageHandler(s_previous); }

private:
    static void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.startsWith(QLatin1String("This plugin does not support")))
            return;
        s_previous(type, context, message);
    }
    static QtMessageHandler s_previous;
};

QtMessageHandler PopupNotesFilter::s_previous = nullptr;

// The items that the open list of `box` draws shortened: a row that does not
// look the same as in a list with ample room.
QStringList shortenedItems(QComboBox *box)
{
    QStringList found;
    if (box->count() == 0)
        return found;
    box->showPopup();
    QAbstractItemView *view = box->view();
    QWidget *popup = view->window();
    QCoreApplication::processEvents();
    const QImage shown = popup->grab().toImage();
    // The rows in sight, in the popup's coordinates.
    QList<QPair<int, QRect>> rows;
    const QPoint origin = view->viewport()->mapTo(popup, QPoint());
    for (int row = 0; row < box->count(); ++row) {
        const QRect item = view->visualRect(box->model()->index(row, 0));
        if (item.top() >= 0 && item.bottom() < view->viewport()->height())
            rows.append({row, QRect(0, item.top(), view->viewport()->width(), item.height()).translated(origin)});
    }
    // The right border of the narrower list is left out.
    const int columns = origin.x() + view->viewport()->width() - 16;
    const int roomyWidth = popup->width() + 400;
    popup->setGeometry(0, popup->y(), roomyWidth, popup->height());
    if (!QTest::qWaitFor([&] { return view->viewport()->width() >= roomyWidth - 20; }))
        return {box->objectName() + QStringLiteral(": the list did not widen")};
    const QImage roomy = popup->grab().toImage();
    box->hidePopup();
    for (const auto &row : rows) {
        if (!sameColumns(shown, roomy, row.second, columns)) {
            found << QStringLiteral("%1: \"%2\" is shortened in a list %3 wide")
                         .arg(box->objectName(), box->itemText(row.first))
                         .arg(shown.width());
        }
    }
    return found;
}

} // namespace

class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(builtTranslations() + "/VEK2_control_ru.qm"), "translations are not built");
        // Widgets without a font of their own show the desktop's default: on
        // an X desktop that is the sans-serif family at 9 pt, where the
        // offscreen platform would give 12 pt.
        QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    }

    void captionsFit_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Russian") << 1;
    }

    void captionsFit()
    {
        QFETCH(int, language);
        MainVEK w;
        showIn(w, language);
        if (QTest::currentTestFailed())
            return;

        QList<Misfit> found = misfits(w);
        // Captions that buttons take while what they started runs.
        const struct {
            QPushButton *button;
            const char *source;
        } running[] = {{w.form()->pushButton_com_connect, "Disconnect"}, {w.form()->pushButton_start_log, "Stop log"}};
        for (const auto &r : running) {
            r.button->setText(QCoreApplication::translate("MainVEK", r.source));
            Misfit misfit;
            if (!check(r.button, &misfit))
                found.append(misfit);
        }

        QStringList report;
        for (const Misfit &m : found) {
            if (isException(m.widget, language == 1))
                continue;
            report << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6 in %7")
                          .arg(m.widget, QString(m.text).replace('\n', "\\n"))
                          .arg(m.needed.width())
                          .arg(m.needed.height())
                          .arg(m.available.width())
                          .arg(m.available.height())
                          .arg(m.font);
        }
        if (!report.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 captions do not fit:\n").arg(report.size()) + report.join('\n')));
    }

    // Every label of the window shows its letters whole, as the program draws
    // them: no row of a line's ascenders or descenders falls outside the
    // label or the widgets it lies in. Labels on every page count, not only
    // on the one in sight; those the window hides for good do not.
    void labelsShowTheirLettersWhole_data() { captionsFit_data(); }

    void labelsShowTheirLettersWhole()
    {
        QFETCH(int, language);
        MainVEK w;
        showIn(w, language);
        if (QTest::currentTestFailed())
            return;

        // A stack lays out only the page it shows; every page takes the
        // place its stack gives it once it is shown, here before that, so
        // that what the pages around a label leave in sight is known.
        // Outer stacks come first, as findChildren lists them.
        const QList<QStackedWidget *> stacks = w.findChildren<QStackedWidget *>();
        for (QStackedWidget *stack : stacks) {
            stack->ensurePolished();
            for (int i = 0; i < stack->count(); ++i)
                stack->widget(i)->setGeometry(stack->contentsRect());
        }

        QStringList report;
        int measured = 0;
        const QList<QLabel *> labels = w.findChildren<QLabel *>();
        for (QLabel *label : labels) {
            // Hidden by the window itself, not only for now on a page out of
            // sight.
            const bool hiddenForGood = label->isHidden() && label->testAttribute(Qt::WA_WState_ExplicitShowHide);
            if (label->window() != &w || hiddenForGood)
                continue;
            ++measured;
            const QString cut = cutText(label);
            if (!cut.isEmpty())
                report << cut;
        }
        QVERIFY2(measured > 150, qPrintable(QString::number(measured)));
        if (!report.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 labels cut their text:\n").arg(report.size()) + report.join('\n')));
    }

    // Every dialog as an engineer sees it: opened the way the program opens
    // it, with the texts the program hands it, its look applied. Where a
    // machine has neither Arial nor its metric twin, Arial is drawn in DejaVu
    // Sans, which is wider: captions set in Arial must fit there too.
    void dialogCaptionsFit_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<int>("language");
        for (int i = 0; i < int(std::size(kOpenings)); ++i) {
            QTest::addRow("%s, English", kOpenings[i].name) << i << 0;
            QTest::addRow("%s, Russian", kOpenings[i].name) << i << 1;
        }
    }

    void dialogCaptionsFit()
    {
        QFETCH(int, opening);
        QFETCH(int, language);
        MainVEK w;
        showIn(w, language);
        if (QTest::currentTestFailed())
            return;

        const bool standIn = standInInstalled();
        QStringList report;
        QStringList inspected;
        const Inspect inspect = [&](QWidget *dialog) {
            inspected << dialog->objectName();
            if (!QTest::qWaitForWindowExposed(dialog)) {
                report << dialog->objectName() + QStringLiteral(" was not shown");
                return;
            }
            report << dialogMisfits(dialog, standIn);
        };
        ModalDriver driver;
        kOpenings[opening].open(w, driver, inspect);
        QTRY_VERIFY_WITH_TIMEOUT(driver.pending() == 0, 30000);
        QVERIFY2(driver.errors().isEmpty(), qPrintable(driver.errors().join('\n')));
        QVERIFY2(inspected.size() == kOpenings[opening].windows, qPrintable(inspected.join(", ")));
        // A message shown twice reports its dialog's misfits once.
        report.removeDuplicates();
        if (!report.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 captions do not fit:\n").arg(report.size()) + report.join('\n')));
        if (!standIn)
            QSKIP("DejaVu Sans is not installed (Debian: fonts-dejavu-core): the captions set in Arial were measured "
                  "in their own font only, not in the font that draws them where Arial is missing");
    }

    // An item list opens wide enough to show every item whole.
    void popupsShowWholeItems_data() { captionsFit_data(); }

    void popupsShowWholeItems()
    {
        QFETCH(int, language);
        MainVEK w;
        showIn(w, language);
        if (QTest::currentTestFailed())
            return;

        QStringList report;
        PopupNotesFilter quiet;
        const QList<QComboBox *> boxes = w.findChildren<QComboBox *>();
        for (QComboBox *box : boxes)
            report << shortenedItems(box);
        if (!report.isEmpty())
            QFAIL(qPrintable(report.join('\n')));
    }

    // Items wider than their box: a list with icons (the language box) and a
    // plain one (an operator's name from the operator file).
    void widerItemsThanTheBox()
    {
        QFile file("opr.ini");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("operator:Regional Mobile Telecommunications Company;user:u;password:p;apn:internet;\r\n");
        file.close();

        MainVEK w;
        Ui_MainVEK *ui = w.form();
        QVERIFY(w.reload_operator_list());
        ui->comboBox_language->setItemText(0, QStringLiteral("English (United Kingdom)"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        PopupNotesFilter quiet;
        for (QComboBox *box : {ui->comboBox_language, ui->comboBox_operator_sim1}) {
            const QStringList shortened = shortenedItems(box);
            QVERIFY2(shortened.isEmpty(), qPrintable(shortened.join('\n')));
        }
    }
};

VEK_TEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
