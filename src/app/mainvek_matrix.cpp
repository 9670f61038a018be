// The phone-number page: the 14 x 14 matrix of phone numbers by groups, its
// row and column toggles and row masks, the copies of the numbers on the
// names page, and the tidying and checking of a number field.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "app/lookstyles.h"
#include "app/mainvek.h"
#include "app/validation.h"
#include "forms/ui_mainvek.h"

namespace {

// Slots and groups are numbered from 1 in object names and button handlers, while arrays, lists
// and mask bits count from 0, so slot 14 is index 13. The member arrays the loops walk must hold
// at least this many entries, and toggle_all binds only to arrays of exactly this length.
constexpr int kMatrixSize = 14;
// Handed to the stripe painters and to set_geometr_tel_nb, where it puts a 20 px field at y = (30
// - 20) / 2 = 5, leaving 5 px free above and below.
constexpr int kRowHeight = 30;

const char *const kNoNumber = "no nb";

// Striped-row frames of the two pages: slot N is row N - 1.
QList<QGroupBox *> number_rows(Ui_MainVEK *ui)
{
    // creat_group_tel_nb indexes this list and name_rows with the same n, so both need 14 entries
    // in the same order, or the stripes of the two pages no longer match.
    return {ui->groupBox_line_1, ui->groupBox_line_2, ui->groupBox_line_3, ui->groupBox_line_4, ui->groupBox_line_5, ui->groupBox_line_6, ui->groupBox_line_7, ui->groupBox_line_8, ui->groupBox_line_9, ui->groupBox_line_10, ui->groupBox_line_11, ui->groupBox_line_12, ui->groupBox_line_13, ui->groupBox_line_14};
}

QList<QGroupBox *> name_rows(Ui_MainVEK *ui)
{
    return {ui->groupBox_line_1_2, ui->groupBox_line_2_2, ui->groupBox_line_3_2, ui->groupBox_line_4_2, ui->groupBox_line_5_2, ui->groupBox_line_6_2, ui->groupBox_line_7_2, ui->groupBox_line_8_2, ui->groupBox_line_9_2, ui->groupBox_line_10_2, ui->groupBox_line_11_2, ui->groupBox_line_12_2, ui->groupBox_line_13_2, ui->groupBox_line_14_2};
}

// The number field of each slot on the phone-number page, slot 1 first.
QList<QLineEdit *> number_fields(Ui_MainVEK *ui)
{
    // The numbers in the object names are not slot numbers: lineEdit_phone_nb_ring is slot 2, the
    // csd fields are slots 6 to 9, and lineEdit_phone_nb_2 to lineEdit_phone_nb_6 are slots 10 to
    // 14.
    return {ui->lineEdit_phone_nb, ui->lineEdit_phone_nb_ring, ui->lineEdit_phone_nb_ring_server2, ui->lineEdit_phone_nb_ring_server3, ui->lineEdit_phone_nb_ring_server4, ui->lineEdit_phone_nb_csd1, ui->lineEdit_phone_nb_csd2, ui->lineEdit_phone_nb_csd3, ui->lineEdit_phone_nb_csd4, ui->lineEdit_phone_nb_2, ui->lineEdit_phone_nb_3, ui->lineEdit_phone_nb_4, ui->lineEdit_phone_nb_5, ui->lineEdit_phone_nb_6};
}

// Their copies on the names page, in the same order.
QList<QLineEdit *> copy_fields(Ui_MainVEK *ui)
{
    // The copy's name is the source's name plus "_2", except in slot 1, whose copy is
    // lineEdit_phone_nb_1_2. The field lineEdit_phone_nb_2 is therefore no copy but the source of
    // slot 10.
    return {ui->lineEdit_phone_nb_1_2, ui->lineEdit_phone_nb_ring_2, ui->lineEdit_phone_nb_ring_server2_2, ui->lineEdit_phone_nb_ring_server3_2, ui->lineEdit_phone_nb_ring_server4_2, ui->lineEdit_phone_nb_csd1_2, ui->lineEdit_phone_nb_csd2_2, ui->lineEdit_phone_nb_csd3_2, ui->lineEdit_phone_nb_csd4_2, ui->lineEdit_phone_nb_2_2, ui->lineEdit_phone_nb_3_2, ui->lineEdit_phone_nb_4_2, ui->lineEdit_phone_nb_5_2, ui->lineEdit_phone_nb_6_2};
}

QList<QLineEdit *> description_fields(Ui_MainVEK *ui)
{
    return {ui->lineEdit_phone_name_1, ui->lineEdit_phone_name_2, ui->lineEdit_phone_name_3, ui->lineEdit_phone_name_4, ui->lineEdit_phone_name_5, ui->lineEdit_phone_name_6, ui->lineEdit_phone_name_7, ui->lineEdit_phone_name_8, ui->lineEdit_phone_name_9, ui->lineEdit_phone_name_10, ui->lineEdit_phone_name_11, ui->lineEdit_phone_name_12, ui->lineEdit_phone_name_13, ui->lineEdit_phone_name_14};
}

QList<QPushButton *> row_buttons(Ui_MainVEK *ui)
{
    // The 14 buttons of the phone-number page come first, then the 14 of the names page with "_2"
    // at the end. set_geometr_tel_nb places and styles both sets alike.
    return {ui->pushButton_count_str_phone_nb_1, ui->pushButton_count_str_phone_nb_2, ui->pushButton_count_str_phone_nb_3, ui->pushButton_count_str_phone_nb_4, ui->pushButton_count_str_phone_nb_5, ui->pushButton_count_str_phone_nb_6, ui->pushButton_count_str_phone_nb_7, ui->pushButton_count_str_phone_nb_8, ui->pushButton_count_str_phone_nb_9, ui->pushButton_count_str_phone_nb_10, ui->pushButton_count_str_phone_nb_11, ui->pushButton_count_str_phone_nb_12, ui->pushButton_count_str_phone_nb_13, ui->pushButton_count_str_phone_nb_14, ui->pushButton_count_str_phone_nb_1_2, ui->pushButton_count_str_phone_nb_2_2, ui->pushButton_count_str_phone_nb_3_2, ui->pushButton_count_str_phone_nb_4_2, ui->pushButton_count_str_phone_nb_5_2, ui->pushButton_count_str_phone_nb_6_2, ui->pushButton_count_str_phone_nb_7_2, ui->pushButton_count_str_phone_nb_8_2, ui->pushButton_count_str_phone_nb_9_2, ui->pushButton_count_str_phone_nb_10_2, ui->pushButton_count_str_phone_nb_11_2, ui->pushButton_count_str_phone_nb_12_2, ui->pushButton_count_str_phone_nb_13_2, ui->pushButton_count_str_phone_nb_14_2};
}


// The "*" selector also reaches the widgets inside the styled frame, so a child without a look of
// its own takes the border too. An alpha of 0 lets whatever lies behind the frame show through.
const char *const kFrameLook =
    "* { background-color: rgba(255, 255, 255, 0); border-style: solid; border-color : rgba(160, 160, 160, 255); "
    "border-radius: 0px; border-width : 1px; }";
const char *const kColumnButtonFont = "* { font: 600 10pt \"Arial\"; }";

// Every box of a row or column is checked when any of them is unchecked, and
// all are unchecked when all were checked.
void toggle_all(QCheckBox *const (&boxes)[kMatrixSize])
{
    // The state is read in full before anything is written, because setChecked would change the
    // answer halfway. With 13 boxes checked and one not, all_checked ends false and all 14 become
    // checked; the next call finds them all checked and clears them. The pointers are used without
    // a null test, so callers test them first.
    bool all_checked = true;
    for (QCheckBox *box : boxes)
        all_checked = all_checked && box->isChecked();
    for (QCheckBox *box : boxes)
        box->setChecked(!all_checked);
}

} // namespace

// Builds the matrix once for a window. The layouts, group_boxes and group_layouts must exist
// beforehand, since they are used here and not created. A second call would add another set of
// buttons and check boxes over the first and replace the stored pointers, leaving the old widgets
// in place under their parents.
void MainVEK::creat_group_tel_nb()
{
    using namespace LookStyles;
    // The frames and scroll areas take their looks first: laying out the rows
    // below polishes them, and a row polished before a look above it would
    // have to be polished again.
    set_look(ui->groupBox_phone_nb_fon2, QLatin1String(kFrameLook));
    set_look(ui->groupBox_phone_nb_fon2_2, QLatin1String(kFrameLook));
    for (QScrollArea *area : {ui->scrollArea_group_nb, ui->scrollArea_group_nb_2})
        scroll_bar_style(area);
    section_header_style(ui->label_phone_nb);
    section_header_style(ui->label_phone_nb_2);
    for (QLabel *label : {ui->label_exemple_nb, ui->label_exemple_nb_2, ui->label_No, ui->label_No_3})
        set_look(label, QLatin1String(kLabel));
    // The matrix lies over the striped rows, so its frames are transparent to let the stripes show
    // between the boxes.
    set_look(ui->groupBox_nb_group, QLatin1String(kTransparentFrame));
    set_look(ui->groupBox_phone_nb_all, QLatin1String(kTransparentFrame));
    ui->groupBox_phone_nb_all->setGeometry(270, 0, 451, 434);

    const QList<QGroupBox *> rows = number_rows(ui);
    const QList<QGroupBox *> copies = name_rows(ui);
    for (int n = 0; n < kMatrixSize; ++n) {
        // Counting from 0 makes slots 1, 3, 5 and so on light and the even slots dark. Both pages
        // get the same shade for the same slot.
        if (n % 2 == 0) {
            paint_litgh_line(rows[n], n, kRowHeight);
            paint_litgh_line(copies[n], n, kRowHeight);
        } else {
            paint_dark_line(rows[n], n, kRowHeight);
            paint_dark_line(copies[n], n, kRowHeight);
        }
    }

    grid_layout_3->setContentsMargins(0, 0, 0, 0);
    set_geometr_tel_nb(kRowHeight);
    // A Qt widget is effectively enabled only while its parents are, so the setEnabled calls on
    // the buttons below count only with this box enabled.
    ui->groupBox_nb_group->setEnabled(true);

    using ColumnHandler = void (MainVEK::*)();
    // Entry c must be the handler for group c + 1, because the loop below pairs it with the button
    // labelled c + 1. A swapped pair would make a button toggle another group's column, and an
    // entry left out would be a null pointer.
    static const ColumnHandler column_handlers[kMatrixSize] = {
        &MainVEK::on_pushButton_count_column_group_1_clicked,  &MainVEK::on_pushButton_count_column_group_2_clicked,
        &MainVEK::on_pushButton_count_column_group_3_clicked,  &MainVEK::on_pushButton_count_column_group_4_clicked,
        &MainVEK::on_pushButton_count_column_group_5_clicked,  &MainVEK::on_pushButton_count_column_group_6_clicked,
        &MainVEK::on_pushButton_count_column_group_7_clicked,  &MainVEK::on_pushButton_count_column_group_8_clicked,
        &MainVEK::on_pushButton_count_column_group_9_clicked,  &MainVEK::on_pushButton_count_column_group_10_clicked,
        &MainVEK::on_pushButton_count_column_group_11_clicked, &MainVEK::on_pushButton_count_column_group_12_clicked,
        &MainVEK::on_pushButton_count_column_group_13_clicked, &MainVEK::on_pushButton_count_column_group_14_clicked,
    };
    for (int c = 0; c < kMatrixSize; ++c) {
        auto *button = new QPushButton(ui->groupBox_nb_group);
        // Named after its slot, so the button and its slot are found together.
        button->setObjectName(QStringLiteral("pushButton_count_column_group_%1").arg(c + 1));
        // The group box is the parent and deletes the button with itself; this array only keeps a
        // pointer for later access.
        count_column_buttons[c] = button;
        grid_layout_3->addWidget(button, 0, c);
        button->setText(QString::number(c + 1));
        button->setEnabled(true);
        link_button_style(button, 1);
        // The sheet is read back after link_button_style has run, so the font rule is added to the
        // button's current style instead of replacing it. Standing last, it also wins over an
        // earlier rule of equal weight.
        set_look(button, button->styleSheet() + QLatin1String(kColumnButtonFont));
        // The handler must run once per click: a second run would find all boxes in the state the
        // first one set and reverse it.
        connect(button, &QPushButton::clicked, this, column_handlers[c], Qt::UniqueConnection);
    }

    // Rows of 25 px with 6 px between them keep the 31 px pitch of the striped
    // rows behind them (434 = 3 + 14 x 25 + 13 x 6 + 3), so each row's boxes
    // sit on its number field whatever spacing the platform's style proposes.
    grid_layout_2->setContentsMargins(3, 3, 3, 3);
    grid_layout_2->setVerticalSpacing(6);
    for (int r = 0; r < kMatrixSize; ++r) {
        grid_layout_2->addWidget(group_boxes[r], r, 1);
        set_look(group_boxes[r], QLatin1String(kTransparentFrame));
        group_layouts[r]->setContentsMargins(0, 0, 0, 0);
        // Only a starting size. The box belongs to grid_layout_2, which sets its geometry when it
        // lays out the rows.
        group_boxes[r]->resize(451, kRowHeight);
        for (int c = 0; c < kMatrixSize; ++c) {
            auto *box = new QCheckBox(group_boxes[r]);
            // First index is the row (phone number), second the column (group), both from 0. The
            // toggles and masks below reach the boxes through this table, while the row's group
            // box owns them.
            group_check[r][c] = box;
            group_layouts[r]->addWidget(box, 0, c);
            check_box_style(box);
        }
    }

    for (QScrollArea *area : {ui->scrollArea_group_nb, ui->scrollArea_group_nb_2}) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With the vertical bar always shown, the width left for the content does not depend on
        // whether the rows fit.
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    for (QWidget *content : {ui->scrollAreaWidgetContents_tel_nb, ui->scrollAreaWidgetContents_tel_nb_2}) {
        content->setEnabled(true);
        // The height of 434 is 14 rows at the 31 px pitch and equals the height given to
        // groupBox_phone_nb_all above.
        content->resize(724, 434);
    }
    // Done last, once the contents have their size, so both pages open at slot 1.
    for (QScrollArea *area : {ui->scrollArea_group_nb, ui->scrollArea_group_nb_2})
        area->verticalScrollBar()->setValue(0);
}

// Places the fields and row buttons of both pages for a row height of h. Coordinates are relative
// to each widget's parent, so one y serves all slots. An h below 20 would give a y of zero or
// less.
void MainVEK::set_geometr_tel_nb(int h)
{
    // Integer division rounds an odd remainder down: h = 30 and h = 31 both give 5.
    const int y = (h - 20) / 2;
    for (QLineEdit *field : number_fields(ui) + copy_fields(ui))
        field->setGeometry(30, y, 181, 20);
    // These fields keep a fixed y of 5 whatever h is, which equals y at the row height of 30 used
    // by creat_group_tel_nb.
    for (QLineEdit *field : description_fields(ui))
        field->setGeometry(257, 5, 441, 20);
    for (QPushButton *button : row_buttons(ui)) {
        button->setGeometry(5, y, 20, 20);
        link_button_style(button, 0);
    }
}

// Toggles one group over all phone numbers. The group counts from 1, so group 3 works on index 2
// of each row; a number outside 1 to 14 does nothing.
void MainVEK::control_checked_all_column(int group)
{
    if (group < 1 || group > kMatrixSize)
        return;
    // The boxes of a column are not adjacent in group_check, so their pointers are gathered into
    // an array that toggle_all can take. Nothing is changed until all 14 are found, so a column is
    // never left half toggled.
    QCheckBox *column[kMatrixSize];
    for (int r = 0; r < kMatrixSize; ++r) {
        column[r] = group_check[r][group - 1];
        if (!column[r])
            return; // the matrix is not built yet
    }
    toggle_all(column);
}

// Toggles all groups of one phone number. A row is already an array of 14 pointers, so it goes to
// toggle_all without copying. As with columns, entries must be null until their boxes are created,
// since that is how an unbuilt matrix is recognised.
void MainVEK::control_checked_all_rows(int slot)
{
    if (slot < 1 || slot > kMatrixSize)
        return;
    for (QCheckBox *box : group_check[slot - 1]) {
        if (!box)
            return;
    }
    toggle_all(group_check[slot - 1]);
}

// Shows a stored mask in one row, bit c standing for group c + 1. Mask 5 (binary 101) checks
// groups 1 and 3 and unchecks the other twelve. Bits from 14 upwards are ignored. The row counts
// from 0 here, unlike the slot of control_checked_all_rows.
void MainVEK::set_group_row(int row, int mask)
{
    if (row < 0 || row >= kMatrixSize)
        return;
    for (int c = 0; c < kMatrixSize; ++c) {
        // Boxes not yet created are skipped, so a mask set before the matrix is built is lost
        // rather than kept for later.
        if (group_check[row][c])
            group_check[row][c]->setChecked((mask >> c) & 1);
    }
}

// The reverse of set_group_row: groups 1 and 3 checked give 1 + 4 = 5, and a full row gives 16383.
// A result of 0 can mean an empty row, a row out of range or a matrix not yet built; the caller
// cannot tell these apart.
int MainVEK::group_row_mask(int row) const
{
    if (row < 0 || row >= kMatrixSize)
        return 0;
    int mask = 0;
    for (int c = 0; c < kMatrixSize; ++c) {
        if (group_check[row][c] && group_check[row][c]->isChecked())
            mask |= 1 << c;
    }
    return mask;
}

// The comparison is exact, so a text of spaces or "No nb" stays as it is. When the text is
// replaced, setText emits textChanged, and the handlers below then carry the "+" to the copy.
void MainVEK::normalize_phone_number(QLineEdit *field)
{
    const QString text = field->text();
    if (text.isEmpty() || text == QLatin1String(kNoNumber))
        field->setText(QStringLiteral("+"));
}

// Returns the verdict on the text as it was before the call, and leaves in the field what the
// checker put in kept. If the checker puts nothing there, the field ends up empty.
bool MainVEK::check_phone_number(QLineEdit *field)
{
    QString kept;
    const bool ok = Validation::checkPhoneNumber(field->text(), &kept);
    // Writing only on a difference matters while the user types, because setText moves the cursor
    // to the end and clears the undo history even when the text is the same.
    if (field->text() != kept)
        field->setText(kept);
    return ok;
}

// Column and row buttons.
void MainVEK::on_pushButton_count_column_group_1_clicked() { control_checked_all_column(1); }
// The argument must match the number in the handler's name, since creat_group_tel_nb picks
// handlers by that number.
void MainVEK::on_pushButton_count_column_group_2_clicked() { control_checked_all_column(2); }
void MainVEK::on_pushButton_count_column_group_3_clicked() { control_checked_all_column(3); }
void MainVEK::on_pushButton_count_column_group_4_clicked() { control_checked_all_column(4); }
void MainVEK::on_pushButton_count_column_group_5_clicked() { control_checked_all_column(5); }
void MainVEK::on_pushButton_count_column_group_6_clicked() { control_checked_all_column(6); }
void MainVEK::on_pushButton_count_column_group_7_clicked() { control_checked_all_column(7); }
void MainVEK::on_pushButton_count_column_group_8_clicked() { control_checked_all_column(8); }
void MainVEK::on_pushButton_count_column_group_9_clicked() { control_checked_all_column(9); }
void MainVEK::on_pushButton_count_column_group_10_clicked() { control_checked_all_column(10); }
void MainVEK::on_pushButton_count_column_group_11_clicked() { control_checked_all_column(11); }
void MainVEK::on_pushButton_count_column_group_12_clicked() { control_checked_all_column(12); }
void MainVEK::on_pushButton_count_column_group_13_clicked() { control_checked_all_column(13); }
void MainVEK::on_pushButton_count_column_group_14_clicked() { control_checked_all_column(14); }

// The names follow the on_object_signal pattern that Qt's connectSlotsByName matches at run time,
// so renaming a button or a handler alone breaks the link without a compile error.
void MainVEK::on_pushButton_count_str_phone_nb_1_clicked() { control_checked_all_rows(1); }
void MainVEK::on_pushButton_count_str_phone_nb_2_clicked() { control_checked_all_rows(2); }
void MainVEK::on_pushButton_count_str_phone_nb_3_clicked() { control_checked_all_rows(3); }
void MainVEK::on_pushButton_count_str_phone_nb_4_clicked() { control_checked_all_rows(4); }
void MainVEK::on_pushButton_count_str_phone_nb_5_clicked() { control_checked_all_rows(5); }
void MainVEK::on_pushButton_count_str_phone_nb_6_clicked() { control_checked_all_rows(6); }
void MainVEK::on_pushButton_count_str_phone_nb_7_clicked() { control_checked_all_rows(7); }
void MainVEK::on_pushButton_count_str_phone_nb_8_clicked() { control_checked_all_rows(8); }
void MainVEK::on_pushButton_count_str_phone_nb_9_clicked() { control_checked_all_rows(9); }
void MainVEK::on_pushButton_count_str_phone_nb_10_clicked() { control_checked_all_rows(10); }
void MainVEK::on_pushButton_count_str_phone_nb_11_clicked() { control_checked_all_rows(11); }
void MainVEK::on_pushButton_count_str_phone_nb_12_clicked() { control_checked_all_rows(12); }
void MainVEK::on_pushButton_count_str_phone_nb_13_clicked() { control_checked_all_rows(13); }
void MainVEK::on_pushButton_count_str_phone_nb_14_clicked() { control_checked_all_rows(14); }

// The names page mirrors the numbers: an edit of either side leaves the copy
// showing the phone-number page's text. Slot 14 is no tracked setting.

void MainVEK::on_lineEdit_phone_nb_textChanged(const QString &)
{
    // textChanged is emitted for setText as well as for typing, so filling the field from code
    // also raises this flag. Code that loads values and wants the flag down has to clear it
    // afterwards.
    settings_changed = true;
    // This may trigger the copy's own handler, which sets the same text again. QLineEdit emits
    // textChanged only when the text differs, so the chain stops there.
    ui->lineEdit_phone_nb_1_2->setText(ui->lineEdit_phone_nb->text());
}

void MainVEK::on_lineEdit_phone_nb_1_2_textChanged(const QString &)
{
    // Typing in the copy is undone at once: with "+1" on the phone-number page, a copy edited to
    // "+12" goes back to "+1". The flag settings_changed stays untouched, as no number has
    // changed.
    ui->lineEdit_phone_nb_1_2->setText(ui->lineEdit_phone_nb->text());
}

void MainVEK::on_lineEdit_phone_nb_ring_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_ring_2->setText(ui->lineEdit_phone_nb_ring->text());
}

void MainVEK::on_lineEdit_phone_nb_ring_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_ring_2->setText(ui->lineEdit_phone_nb_ring->text());
}

void MainVEK::on_lineEdit_phone_nb_ring_server2_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_ring_server2_2->setText(ui->lineEdit_phone_nb_ring_server2->text());
}

void MainVEK::on_lineEdit_phone_nb_ring_server2_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_ring_server2_2->setText(ui->lineEdit_phone_nb_ring_server2->text());
}

void MainVEK::on_lineEdit_phone_nb_ring_server3_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_ring_server3_2->setText(ui->lineEdit_phone_nb_ring_server3->text());
}

void MainVEK::on_lineEdit_phone_nb_ring_server3_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_ring_server3_2->setText(ui->lineEdit_phone_nb_ring_server3->text());
}

void MainVEK::on_lineEdit_phone_nb_ring_server4_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_ring_server4_2->setText(ui->lineEdit_phone_nb_ring_server4->text());
}

void MainVEK::on_lineEdit_phone_nb_ring_server4_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_ring_server4_2->setText(ui->lineEdit_phone_nb_ring_server4->text());
}

void MainVEK::on_lineEdit_phone_nb_csd1_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_csd1_2->setText(ui->lineEdit_phone_nb_csd1->text());
}

void MainVEK::on_lineEdit_phone_nb_csd1_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_csd1_2->setText(ui->lineEdit_phone_nb_csd1->text());
}

void MainVEK::on_lineEdit_phone_nb_csd2_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_csd2_2->setText(ui->lineEdit_phone_nb_csd2->text());
}

void MainVEK::on_lineEdit_phone_nb_csd2_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_csd2_2->setText(ui->lineEdit_phone_nb_csd2->text());
}

void MainVEK::on_lineEdit_phone_nb_csd3_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_csd3_2->setText(ui->lineEdit_phone_nb_csd3->text());
}

void MainVEK::on_lineEdit_phone_nb_csd3_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_csd3_2->setText(ui->lineEdit_phone_nb_csd3->text());
}

void MainVEK::on_lineEdit_phone_nb_csd4_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_csd4_2->setText(ui->lineEdit_phone_nb_csd4->text());
}

void MainVEK::on_lineEdit_phone_nb_csd4_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_csd4_2->setText(ui->lineEdit_phone_nb_csd4->text());
}

void MainVEK::on_lineEdit_phone_nb_2_textChanged(const QString &)
{
    settings_changed = true;
    // Slot 10: the source is lineEdit_phone_nb_2 and the copy lineEdit_phone_nb_2_2. Swapping the
    // two would make the names page overwrite the number.
    ui->lineEdit_phone_nb_2_2->setText(ui->lineEdit_phone_nb_2->text());
}

void MainVEK::on_lineEdit_phone_nb_2_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_2_2->setText(ui->lineEdit_phone_nb_2->text());
}

void MainVEK::on_lineEdit_phone_nb_3_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_3_2->setText(ui->lineEdit_phone_nb_3->text());
}

void MainVEK::on_lineEdit_phone_nb_3_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_3_2->setText(ui->lineEdit_phone_nb_3->text());
}

void MainVEK::on_lineEdit_phone_nb_4_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_4_2->setText(ui->lineEdit_phone_nb_4->text());
}

void MainVEK::on_lineEdit_phone_nb_4_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_4_2->setText(ui->lineEdit_phone_nb_4->text());
}

void MainVEK::on_lineEdit_phone_nb_5_textChanged(const QString &)
{
    settings_changed = true;
    ui->lineEdit_phone_nb_5_2->setText(ui->lineEdit_phone_nb_5->text());
}

void MainVEK::on_lineEdit_phone_nb_5_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_5_2->setText(ui->lineEdit_phone_nb_5->text());
}

void MainVEK::on_lineEdit_phone_nb_6_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_6_2->setText(ui->lineEdit_phone_nb_6->text());
}

void MainVEK::on_lineEdit_phone_nb_6_2_textChanged(const QString &)
{
    ui->lineEdit_phone_nb_6_2->setText(ui->lineEdit_phone_nb_6->text());
}

// A field left empty, or holding the device's "no nb", shows the empty number "+".

void MainVEK::on_lineEdit_phone_nb_editingFinished()
{
    // editingFinished comes on Return or loss of focus, so a field may stay empty while it is
    // being edited. If the "+" is put in here, the textChanged handler passes it to the copy
    // before the next line runs, and that call then finds nothing to replace.
    normalize_phone_number(ui->lineEdit_phone_nb);
    normalize_phone_number(ui->lineEdit_phone_nb_1_2);
}

void MainVEK::on_lineEdit_phone_nb_ring_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_ring);
    normalize_phone_number(ui->lineEdit_phone_nb_ring_2);
}

void MainVEK::on_lineEdit_phone_nb_ring_server2_editingFinished()
{
    // One call is enough: a replaced text reaches the names page through
    // on_lineEdit_phone_nb_ring_server2_textChanged, which also raises settings_changed. Leaving
    // an empty field therefore counts as a change.
    normalize_phone_number(ui->lineEdit_phone_nb_ring_server2);
}

void MainVEK::on_lineEdit_phone_nb_ring_server3_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_ring_server3);
}

void MainVEK::on_lineEdit_phone_nb_ring_server4_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_ring_server4);
}

void MainVEK::on_lineEdit_phone_nb_csd1_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_csd1);
}

void MainVEK::on_lineEdit_phone_nb_csd2_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_csd2);
}

void MainVEK::on_lineEdit_phone_nb_csd3_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_csd3);
}

void MainVEK::on_lineEdit_phone_nb_csd4_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_csd4);
}

void MainVEK::on_lineEdit_phone_nb_2_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_2);
}

void MainVEK::on_lineEdit_phone_nb_3_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_3);
}

void MainVEK::on_lineEdit_phone_nb_4_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_4);
}

void MainVEK::on_lineEdit_phone_nb_5_editingFinished()
{
    normalize_phone_number(ui->lineEdit_phone_nb_5);
}

void MainVEK::on_lineEdit_phone_nb_6_editingFinished()
{
    // Here the "+" passes through on_lineEdit_phone_nb_6_textChanged, which updates the copy but
    // leaves settings_changed alone, unlike the other thirteen slots.
    normalize_phone_number(ui->lineEdit_phone_nb_6);
}
