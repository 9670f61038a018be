// Every caption of the window and of its dialogs fits its widget, in English
// and in Russian: labels, buttons, side and row tabs, check boxes, radio
// buttons and the items of closed combo boxes, measured with the font each
// widget really has; and an open item list shows every item whole.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"
#include "forms/orientationbutton.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

QString builtTranslations()
{
    return qEnvironmentVariable("VEK_TEST_BINARY_DIR") + QStringLiteral("/translations");
}

// Captions whose English text already overflows the geometry the form gives
// its widget (measured in the form's own fonts). Their Russian text must still
// fit, except in the dialog that keeps its English texts in both languages.
struct Exception
{
    const char *name;
    bool bothLanguages;
    const char *reason;
};

const Exception kExceptions[] = {
    {"label_No", false, "\"No.\" in Arial 10 bold needs 23 pixels; the 21-pixel phone-group header leaves 19"},
    {"label_No_3", false, "the same header on the phone-name page"},
    {"label_ip_server2", false, "\"IP/address:\" needs one pixel more than the label has"},
    {"label_ip_server3", false, "as for server 2"},
    {"label_ip_server4", false, "as for server 2"},
    {"checkBox_rtc_synchr", false, "\"Synchronization with PC\" needs 3 pixels more than the box has"},
    {"checkBox_sms_setting_enabled", false, "\"Change setting by SMS is enabled\" needs 7 pixels more"},
    {"label_enter_pas_ufn_brindoval", true,
     "the GPRS-password prompt keeps its English texts; the unwrapped line is wider than its label"},
};

bool isException(const QString &name, bool russian)
{
    for (const Exception &e : kExceptions) {
        if (name == QLatin1String(e.name))
            return !russian || e.bothLanguages;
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

struct Misfit
{
    QString widget;
    QString text;
    QSize needed;
    QSize available;
    QString font;
};

// The room a label gives its text: the contents inside frame and margin, less
// the indent that a framed label keeps on its aligned side.
QRect labelRoom(const QLabel *label)
{
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

// The text must fit the width of its room. Its height matters only when it
// has more than one line: a single line is centred, and what overflows a low
// widget is the empty band above and below the letters. Lines may use the
// whole height of the widget.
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
        room = labelRoom(label);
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
        w.translations_dir = builtTranslations();
        emit w.form()->comboBox_language->activated(language);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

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

    // The new-operator dialog's labels stand before their fields with no room
    // to spare. Where a machine has neither Arial nor its metric twin, Arial
    // is drawn in DejaVu Sans, which is wider: the captions must fit there too.
    void operatorDialogCaptionsFit_data() { captionsFit_data(); }

    void operatorDialogCaptionsFit()
    {
        QFETCH(int, language);
        MainVEK w;
        w.translations_dir = builtTranslations();
        emit w.form()->comboBox_language->activated(language);
        add_operator_class *dialog = w.add_operator;
        dialog->apply_styles();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        const QStringList families = QFontDatabase().families();
        QStringList report;
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 4);
        for (QLabel *label : labels) {
            QList<QFont> fonts{label->font()};
            if (families.contains(QStringLiteral("DejaVu Sans"))) {
                QFont standIn = label->font();
                standIn.setFamily(QStringLiteral("DejaVu Sans"));
                fonts << standIn;
            }
            for (const QFont &font : fonts) {
                Misfit m;
                if (!check(label, &m, &font))
                    report << QStringLiteral("%1 \"%2\" needs %3, has %4 in %5")
                                  .arg(m.widget, m.text)
                                  .arg(m.needed.width())
                                  .arg(m.available.width())
                                  .arg(m.font);
            }
            // The label stays clear of its field.
            for (QWidget *field : dialog->findChildren<QLineEdit *>()) {
                if (field->geometry().intersects(label->geometry().adjusted(0, 0, 1, 0)))
                    report << label->objectName() + QStringLiteral(" touches ") + field->objectName();
            }
        }
        dialog->hide();
        if (!report.isEmpty())
            QFAIL(qPrintable(report.join('\n')));
    }

    // An item list opens wide enough to show every item whole.
    void popupsShowWholeItems_data() { captionsFit_data(); }

    void popupsShowWholeItems()
    {
        QFETCH(int, language);
        MainVEK w;
        w.translations_dir = builtTranslations();
        emit w.form()->comboBox_language->activated(language);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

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
