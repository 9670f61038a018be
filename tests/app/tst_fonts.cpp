// Fonts after construction: every widget of the main window and of its dialogs
// shows the font that its form gives it (its own font merged over its
// parent's), unless its look sets a font. The expected fonts are read from the
// form files themselves, not from the widgets, so a look that drops a font to
// the application's default is caught.
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QXmlStreamReader>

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
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

// Reads a <font> element: only the attributes it names are set, so resolving
// it over the parent's font takes the rest from the parent, as the form does.
QFont read_font(QXmlStreamReader &xml)
{
    QFont font;
    while (xml.readNextStartElement()) {
        const QString text = xml.readElementText();
        const QStringRef tag = xml.name();
        const bool on = text == QLatin1String("true");
        if (tag == QLatin1String("family"))
            font.setFamily(text);
        else if (tag == QLatin1String("pointsize"))
            font.setPointSize(text.toInt());
        else if (tag == QLatin1String("bold"))
            font.setBold(on);
        else if (tag == QLatin1String("weight"))
            font.setWeight(text.toInt());
        else if (tag == QLatin1String("italic"))
            font.setItalic(on);
        else if (tag == QLatin1String("underline"))
            font.setUnderline(on);
        else if (tag == QLatin1String("strikeout"))
            font.setStrikeOut(on);
        else if (tag == QLatin1String("kerning"))
            font.setKerning(on);
    }
    return font;
}

// The font of every named widget of a form file. The top widget's font is
// resolved over `base`, every other widget's over its parent's.
void read_widget(QXmlStreamReader &xml, const QFont &parent, QHash<QString, QFont> &fonts)
{
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    QFont own = parent;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("property")
            && xml.attributes().value(QLatin1String("name")) == QLatin1String("font")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("font")) {
                    own = read_font(xml).resolve(parent);
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else if (xml.name() == QLatin1String("widget")) {
            // The form gives its properties before its children.
            read_widget(xml, own, fonts);
        } else if (xml.name() == QLatin1String("layout") || xml.name() == QLatin1String("item")) {
            // Layouts pass their widgets the font of the widget that holds them.
            QXmlStreamReader::TokenType t;
            int depth = 1;
            while (depth > 0 && (t = xml.readNext()) != QXmlStreamReader::Invalid) {
                if (t == QXmlStreamReader::StartElement) {
                    if (xml.name() == QLatin1String("widget"))
                        read_widget(xml, own, fonts);
                    else
                        ++depth;
                } else if (t == QXmlStreamReader::EndElement) {
                    --depth;
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    if (!name.isEmpty())
        fonts.insert(name, own);
}

QHash<QString, QFont> form_fonts(const QString &path, const QFont &base)
{
    QHash<QString, QFont> fonts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fonts;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("ui"))
            continue;
        if (xml.name() == QLatin1String("widget"))
            read_widget(xml, base, fonts);
        else
            xml.skipCurrentElement();
    }
    return fonts;
}

QString describe(const QFont &f)
{
    return QStringLiteral("%1 %2pt weight %3").arg(f.family()).arg(f.pointSize()).arg(f.weight());
}

// Compares every named widget under `top` (and `top` itself) with the form's
// fonts, after the looks' own fonts are laid over them. Qt's inner widgets
// (names beginning with "qt_") follow their owners and are not listed.
void compare_fonts(QWidget *top, const QHash<QString, QFont> &form,
                   const QHash<QWidget *, QFont> &look_fonts, QStringList &wrong, int &checked)
{
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : widgets) {
        if (w != top && w->window() != top)
            continue; // a dialog of the window is checked on its own
        const QString name = w->objectName();
        QFont expected;
        const bool from_form = form.contains(name);
        if (look_fonts.contains(w))
            expected = look_fonts.value(w).resolve(from_form ? form.value(name) : w->parentWidget()->font());
        else if (from_form)
            expected = form.value(name);
        else
            continue;
        const QFont actual = w->font();
        ++checked;
        if (actual.family() != expected.family() || actual.pointSize() != expected.pointSize()
            || actual.weight() != expected.weight()) {
            wrong << QStringLiteral("%1: %2, expected %3").arg(name, describe(actual), describe(expected));
        }
    }
}

QFont point_size(int size)
{
    QFont f;
    f.setPointSize(size);
    return f;
}

QFont arial_10_bold()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    f.setWeight(QFont::Bold);
    return f;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void windowAndDialogsKeepTheirFormFonts();
};

void TestFonts::windowAndDialogsKeepTheirFormFonts()
{
    MainVEK w;
    Ui_MainVEK *ui = w.form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Looks that change later replace sheets of widgets already shown.
    w.set_transfer_icons(true);
    w.highlight_main_buttons(1);
    w.settings_menu_page(1);
    w.highlight_menu(3);
    w.gpio_menu_page(2);
    w.wait_menu_page(1);
    w.server_menu_page(2);
    w.warning->apply_styles();

    QStringList wrong;
    int checked = 0;

    // The main window. Its looks set a font on the check boxes (bold 10 pt
    // Arial), on the small action buttons (10 pt) and on the matrix's column
    // buttons (bold 10 pt Arial).
    const QHash<QString, QFont> main_form = form_fonts(QFINDTESTDATA("../../src/forms/mainvek.ui"), QApplication::font());
    QVERIFY(main_form.size() > 700);
    QHash<QWidget *, QFont> main_looks;
    for (QCheckBox *box : w.findChildren<QCheckBox *>()) {
        if (box->window() == &w)
            main_looks.insert(box, arial_10_bold());
    }
    for (QWidget *b : {ui->pushButton_write_gprs_login, ui->pushButton_write_sistem_rtc, ui->pushButton_ADC_gpio1,
                       ui->pushButton_reset_count_gpio1, ui->pushButton_ADC_gpio2, ui->pushButton_reset_count_gpio2,
                       ui->pushButton_counter_reset, ui->pushButton_save_nimber_names})
        main_looks.insert(b, point_size(10));
    for (QPushButton *b : w.count_column_buttons)
        main_looks.insert(b, arial_10_bold());
    QVERIFY(main_looks.size() > 84 + 196);
    compare_fonts(&w, main_form, main_looks, wrong, checked);

    // The dialogs: each is a window of its own and starts from the
    // application's font. Only the message dialog's buttons set a font (10 pt).
    struct Dialog
    {
        QDialog *dialog;
        const char *form;
    };
    const Dialog dialogs[] = {
        {w.warning, "../../src/dialogs/warning_class.ui"},
        {w.progress_bar, "../../src/dialogs/progress_bar_class.ui"},
        {w.add_operator, "../../src/dialogs/add_operator_class.ui"},
        {w.password_enter, "../../src/dialogs/password_enter_class.ui"},
        {w.pin_enter, "../../src/dialogs/pin_enter_class.ui"},
        {w.gprs_pwd, "../../src/dialogs/gprs_pwd_class.ui"},
        {w.sim_in, "../../src/dialogs/sim_in_class.ui"},
        {w.com_port_connect, "../../src/dialogs/com_port_connect_class.ui"},
        {w.test_report, "../../src/dialogs/test_class.ui"},
    };
    for (const Dialog &d : dialogs) {
        d.dialog->ensurePolished();
        const QHash<QString, QFont> form = form_fonts(QTest::qFindTestData(d.form, __FILE__, __LINE__), QApplication::font());
        QVERIFY2(form.size() > 3, d.form);
        QHash<QWidget *, QFont> looks;
        if (d.dialog == w.warning) {
            for (const char *name : {"pushButton_warning_close", "pushButton_choice_cancel", "pushButton_choice_OK",
                                     "pushButton_ok_OK"})
                looks.insert(d.dialog->findChild<QWidget *>(name), point_size(10));
        }
        compare_fonts(d.dialog, form, looks, wrong, checked);
    }

    QVERIFY(checked > 900);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 widgets:\n").arg(wrong.size()) + wrong.join('\n')));
}

VEK_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
