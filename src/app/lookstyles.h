/*
 * Holds the window's looks as constant style sheet text, and joins fragments into a whole sheet
 * for set_look. Most sheets start with a "*" rule for the normal state; rules that name a class or
 * a state are more specific and override it. A "*" rule also reaches child widgets, unless their
 * own sheets say otherwise. Some fragments leave a rule open, so they make a valid sheet only
 * together with their matching tail. Several colours recur across constants to make neighbouring
 * surfaces blend, so change them together.
 */
#pragma once

#include <QLatin1String>
#include <QString>
#include <initializer_list>

// A forward declaration is enough, since set_look only takes a pointer.
class QWidget;

// The style sheets of the main window, in one place. Each constant is a complete
// sheet or a piece of one; the look operations of MainVEK join the pieces in a
// fixed order with nothing between them. The odd spacing and stray semicolons
// inside some sheets are harmless to the style engine and kept as they are, so
// that every widget ends up with exactly the same sheet in every build.
// Properties that the style engine does not know are left out: they change
// nothing on the screen and each one logs a line every time a widget is
// styled.
namespace LookStyles {

// Menu buttons: the selected entry and the plain one (plain = kMenuPlain + kHover + kDisabled).
inline constexpr char kMenuSelected[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(14, 82, 147, 255),stop:1 rgba(32, 65, 127, 255));color : white;border-style: solid;  border-width : 1px; border-color : rgb(159, 158, 158);border-bottom-width : 0px;}";
// Has a border on all four sides, while the selected look drops the bottom one. It sets no hover
// or disabled colours itself, so without the two appended pieces a button would look the same in
// every state.
inline constexpr char kMenuPlain[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(245, 245, 245, 255),stop:1 rgba(211, 211, 211, 255)); color : rgb(96, 97, 98);border-style: solid; border-width : 1px; border-color : rgb(159, 158, 158); }";
// Tabs: selected looks of the wait/GPIO rows (A), the side tabs (B) and the server rows (C).
inline constexpr char kTabA[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(230, 230, 230, 255),stop:1 rgba(230, 230, 230, 255));color : rgb(88, 99, 105);border-style: solid;border-top-width : 1px;border-bottom-width : 0px;border-left-width : 1px;border-right-width : 1px; border-color : rgb(159, 158, 158);   }";
// Unlike the other two selected looks, this one has a real gradient, from 242 down to 211, and
// blue text. Its bottom border is also zero, which leaves the tab open towards what lies below it.
inline constexpr char kTabB[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(242, 242, 242, 255),stop:1 rgba(211, 211, 211, 255));color : rgba(24, 72, 137, 255);border-style: solid;border-top-width : 1px;border-bottom-width : 0px;border-left-width : 1px;border-right-width : 1px; border-color : rgb(159, 158, 158);   }";
// Both gradient stops are 209, 210, 211, so the face is flat. That is also the background of
// kPanel, so a selected tab runs into such a panel without a visible seam; changing one colour
// alone would show an edge.
inline constexpr char kTabC[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(209, 210, 211, 255),stop:1 rgba(209, 210, 211, 255));color : rgb(88, 99, 105);border-style: solid;border-top-width : 1px;border-bottom-width : 0px;border-left-width : 1px;border-right-width : 1px; border-color : rgb(159, 158, 158);   }";
// Tabs: plain faces of the rows (P) and of the side tabs (Q).
inline constexpr char kTabPlain[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(245, 245, 245, 255),stop:1 rgba(211, 211, 211, 255)); color : rgb(88, 99, 105); border-style: solid; border-width : 1px; border-color : rgb(159, 158, 158); }";
// Differs from kTabPlain in a lighter lower stop (234 instead of 211) and a neutral grey text.
inline constexpr char kTabPlainSide[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(245, 245, 245, 255),stop:1 rgba(234, 234, 234, 255)); color : rgb(112, 112, 112); border-style: solid; border-width : 1px; border-color : rgb(159, 158, 158); }";
// Hover and disabled rules that the plain menu and tab looks append.
inline constexpr char kHover[] =
    "QWidget:hover {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(208, 208, 208, 255),stop:1 rgba(176, 176, 176, 255));}";
// Uses the gradient of kHover but also fixes the text colour. With kHover the text keeps whatever
// colour the preceding "*" rule gave it.
inline constexpr char kHoverServer[] =
    "QWidget:hover {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(208, 208, 208, 255),stop:1 rgba(176, 176, 176, 255));color : rgb(88, 99, 105);}";
// Repeats the face gradient of kMenuPlain and kTabPlain, so a disabled button keeps its face and
// only its text turns pale. A change to those gradients has to be made here too.
inline constexpr char kDisabled[] =
    "QWidget:disabled {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(245, 245, 245, 255),stop:1 rgba(211, 211, 211, 255)); color: rgba(154, 161, 164, 255); }";

// Fields.
inline constexpr char kWhiteField[] =
    "* { background-color: rgb(255, 255, 255); border-style: solid; border-color : rgb(160, 160, 160); border-radius: 2px; border-width : 1px; color : rgb(70, 68, 68);}";
// The first rule equals kWhiteField, which has no disabled rule and therefore stays white with
// dark text in either state. Here the two disabled rules add up: one greys the background, the
// other the text.
inline constexpr char kLineEdit[] =
    "* { background-color: rgb(255, 255, 255); border-style: solid; border-color : rgb(160, 160, 160); border-radius: 2px; border-width : 1px; color : rgb(70, 68, 68);}"
    " QLineEdit:disabled { background-color: rgb(225, 225, 225); ; ;}"
    " QLineEdit:disabled { color: rgba(154, 161, 164, 255);} ";
// Same colours as kLineEdit, but the disabled rules select QWidget, because a time edit is not a
// QLineEdit and the other selector would not match it. QWidget matches subclasses too, so the
// editor inside the time edit also turns grey.
inline constexpr char kTimeEdit[] =
    "* { background-color: rgb(255, 255, 255); border-style: solid; border-color : rgb(160, 160, 160); border-radius: 2px; border-width : 1px; color : rgb(70, 68, 68);}"
    " QWidget:disabled { background-color: rgb(225, 225, 225); ; ;}"
    " QWidget:disabled { color: rgba(154, 161, 164, 255);} ";
// Styles the buttons and arrows along with the field, since customised sub-controls of a complex
// widget have to be styled together. The up button shades from 177 to 154 and the down button from
// 154 to 132, so the pair reads as one continuous gradient. The disabled arrows use the same
// images as the enabled ones.
inline constexpr char kSpinBox[] =
    "* { background-color: rgb(255, 255, 255);  ;  ;border-style: solid;border-color : rgb(160, 160, 160);border-radius: 2px;border-width : 1px; color : rgb(70, 68, 68);  } QSpinBox:disabled { background-color: rgb(225, 225, 225);}"
    "QSpinBox::up-button {subcontrol-origin: border; subcontrol-position: top right;width: 19px;background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(177, 177, 177, 255),stop:1 rgba(154, 154, 154, 255));border-top-right-radius: 2px; border-width: 1px; } "
    "QSpinBox::down-button {subcontrol-origin: border;subcontrol-position: bottom right; width: 19px;background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(154, 154, 154, 255),stop:1 rgba(132, 132, 132, 255));border-bottom-right-radius: 2px;border-width: 1px;; }"
    "QSpinBox::up-arrow {image: url(:/debug/image/debug/images/wig/up_arrow.png);  ;  ;}"
    "QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off { image: url(:/debug/image/debug/images/wig/up_arrow.png);}  "
    "QSpinBox::down-arrow { image: url(:/debug/image/debug/images/wig/down_arrow.png);;; }"
    "QSpinBox::down-arrow:disabled,QSpinBox::down-arrow:off {  image: url(:/debug/image/debug/images/wig/down_arrow.png);  }"
    " QSpinBox:disabled { color: rgba(154, 161, 164, 255);} ";
// Has the field colours of kSpinBox but no rules for the buttons or arrows, so it reserves no
// 19-pixel button column.
inline constexpr char kSmallSpinBox[] =
    "* { background-color: rgb(255, 255, 255);;;border-style: solid;border-color : rgb(160, 160, 160);border-radius: 2px;border-width : 1px; color : rgb(70, 68, 68);  } QSpinBox:disabled { background-color: rgb(225, 225, 225);}"
    " QSpinBox:disabled { color: rgba(154, 161, 164, 255);} ";
// The drop-down is 19 pixels wide, like the buttons of kSpinBox, so both kinds of field line up
// when stacked. Its right corners repeat the 2-pixel radius of the box; otherwise its square
// corners would cover the rounded border.
inline constexpr char kComboBox[] =
    "* { background-color: rgb(255, 255, 255); selection-background-color : rgb(160, 160, 160);  ;border-style: solid;border-color : rgb(160, 160, 160);border-radius: 2px;border-width : 1px;color : rgb(70, 68, 68);;              ; }"
    " QComboBox:disabled { background-color: rgb(225, 225, 225); ; ;}"
    " QComboBox::down-arrow { image: url(:/debug/image/debug/images/wig/arrow_comb.png);image-position: absolute;  ;}"
    " QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;width: 19px;background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(250, 250, 250, 255),stop:1 rgba(202, 202, 202, 255));border-left-width: 1px;border-left-color: darkgray;border-left-style: solid; border-top-right-radius: 2px; border-bottom-right-radius: 2px; }"
    " QComboBox:disabled { color: rgba(154, 161, 164, 255);} ";
// A plainer combo box with square corners and a 15-pixel drop-down. It has no disabled rules, so
// disabling the box does not change its colours.
inline constexpr char kLanguageBox[] =
    "* { background-color: rgb(255, 255, 255);color : rgb(70, 68, 68);border-style: solid;border-color : rgb(160, 160, 160);border-width : 1px; }"
    " QComboBox::down-arrow { image: url(:/debug/image/debug/images/wig/arrow_comb.png);image-position: center;  ;}"
    " QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;width: 15px;background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(246, 247, 248, 255),stop:1 rgba(230, 230, 230, 255));border-left-width: 1px;border-color: rgba(180, 183, 184, 255);border-style: solid; ; ; }";
// The font shorthand takes weight, size and family separated by blanks: with
// commas Qt reads the family as "10pt".
inline constexpr char kCheckBox[] =
    "* { background-color: rgba(255, 255, 255, 0);border-style: none;color: rgba(88, 99, 105, 255); ; ; font: bold 10pt \"Arial\"; ;}"
    " QCheckBox::indicator:unchecked { image: url(:/debug/image/debug/images/wig/check_box_empty.png); }"
    " QCheckBox::indicator:checked { image: url(:/debug/image/debug/images/wig/check_box_all.png); }"
    " QCheckBox::indicator:checked:disabled { image: url(:/debug/image/debug/images/wig/check_box_dis.png); }"
    " QCheckBox:disabled { color: rgba(154, 161, 164, 255);} ";
// Background and border are fully transparent, so the surface behind shows through. Only the text
// has a disabled colour; unlike kCheckBox there is no separate picture for a disabled indicator.
inline constexpr char kRadioButton[] =
    "* { background-color: rgba(255, 255, 255, 0);border-style: solid;border-color : rgba(160, 160, 160, 0);border-width : 0px;  color: rgba(88, 99, 105, 255)  ;}"
    " QRadioButton::indicator::unchecked { image: url(:/debug/image/debug/images/wig/radio_off.png); }"
    " QRadioButton::indicator::checked { image: url(:/debug/image/debug/images/wig/radio_on.png); }"
    " QRadioButton:disabled { color: rgba(154, 161, 164, 255);} ";

// Labels.
inline constexpr char kLabel[] =
    "*{ background-color: rgba(255, 255, 255, 0); border-color : rgba(255, 255, 255, 0);color : rgb(88, 99, 105); } QLabel:disabled { color: rgba(154, 161, 164, 255); }";
// The grey is 151, 157, 160 in decimal, close to the disabled text colour 154, 161, 164. There is
// no disabled rule, so the label looks the same in both states.
inline constexpr char kGreyLabel[] =
    "*{ background-color: rgba(255, 255, 255, 0); border-color : rgba(255, 255, 255, 0);color : #979da0; }";
// Shares its gradient with kBandLabel; only the text is darker here.
inline constexpr char kSectionHeader[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(253, 253, 253, 255),stop:1 rgba(214, 214, 214, 255)); color : rgb(70, 68, 68);border-style: solid; border-width : 1px; }";
// Matches kSubMenuFrame apart from the left padding, which keeps the text 24 pixels off the edge.
inline constexpr char kInfoBanner[] =
    "* {background-color: rgba(230, 230, 230, 255); color : rgb(88, 99, 105); padding-left: 24px;border-style: solid; border-color : rgb(154, 154, 154);border-width : 1px;}";
// Uses the common label text colour 88, 99, 105 on the header gradient.
inline constexpr char kBandLabel[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(253, 253, 253, 255),stop:1 rgba(214, 214, 214, 255)); color : rgb(88, 99, 105);border-style: solid; border-width : 1px; }";

// Containers.
inline constexpr char kPanel[] =
    "*{ background-color: rgb(209, 210, 211); border-style: solid; border-color : rgb(170, 170, 171); border-radius: 0px ; border-width : 1px; }";
// The zero top width has to follow border-width, because the shorthand sets all four sides and
// would bring the top line back if it came last.
inline constexpr char kPanelNoTop[] =
    "*{ background-color: rgb(209, 210, 211); border-style: solid; border-color : rgb(170, 170, 171); border-radius: 0px ; border-width : 1px; border-top-width : 0px; }";
// Same border as kPanel on the lighter 242 background, which kLightFrame also uses.
inline constexpr char kFilePanel[] =
    "*{ background-color: rgb(242, 242, 242); border-style: solid; border-color : rgb(170, 170, 171); border-radius: 0px ;border-width : 1px; }";
inline constexpr char kTopBar[] =
    "*{background-color: rgb(219, 219, 219);border-style: solid; border-width : 1px; border-color : rgb(159, 158, 158);}";
// Bare declarations without a selector, which the style engine applies as if they stood in a "*"
// rule. It must therefore be used alone: joined with a piece that contains a selector, the text
// would no longer parse.
inline constexpr char kPageBackground[] =
    "background-color: rgb(247, 247, 248);";
// The first rule is the same as kTopBar, so the frame and the bar look like one surface.
inline constexpr char kSettingsFrame[] =
    "*{background-color: rgb(219, 219, 219);border-style: solid; border-width : 1px;border-color : rgb(159, 158, 158);}"
    "QStackedWidget::tab:!selected { border-width : 0px; }";
inline constexpr char kLightFrame[] =
    "* { background-color: rgba(242, 242, 242, 255); border-style: solid; border-color : rgba(160, 160, 160, 255); border-width : 1px ;}";
// Differs from kLightFrame only in the border width; the border colour has no effect at zero
// width.
inline constexpr char kLightFrameNoBorder[] =
    "* { background-color: rgba(242, 242, 242, 255); border-style: solid; border-color : rgba(160, 160, 160, 255); border-width : 0px ;}";
// Has the background of kPanel and no border, so inside such a panel it cannot be told from its
// surroundings.
inline constexpr char kGreySubFrame[] =
    "* { background-color: rgba(209, 210, 211, 255); border-style: solid; border-color : rgba(160, 160, 160, 255); border-width : 0px ;}";
// The zero alpha makes the red, green and blue values irrelevant: whatever lies behind the frame
// shows through.
inline constexpr char kTransparentFrame[] =
    "* { background-color: rgba(209, 210, 211, 0); border-style: none; border-color : rgba(160, 160, 160, 0); border-width : 0px ;}";
inline constexpr char kSubMenuFrame[] =
    "* {background-color: rgba(230, 230, 230, 255); color : rgb(88, 99, 105);border-style: solid; border-color : rgb(154, 154, 154);border-width : 1px;}";
// The colours of kSubMenuFrame without its border. The flat 230 grey is also the face of kTabA, so
// a selected tab of that look joins the page without a seam.
inline constexpr char kGpioSubPage[] =
    "* {background-color: rgba(230, 230, 230, 255); color : rgb(88, 99, 105);border-style: solid; border-color : rgb(154, 154, 154);border-width : 0px;}";
// The background alone draws the line; the border has no width.
inline constexpr char kDarkLine[] =
    "*{background-color: rgb(85, 86, 87);border-style: solid; border-width : 0px; border-color : rgb(85, 86, 87);}";

// Image buttons: head + image name + tail (+ hover where given).
inline constexpr char kSmallImageHead[] =
    "* {background-color: rgba(247, 247, 248, 255);;;color : rgb(70, 68, 68);border-style: solid;  border-width : 0px; border-color : rgba(159, 158, 158, 0);";
// Stops in the middle of the path, so the image name has to include any folder below it. For
// example, "wig/arrow_comb.png" completes the path that kComboBox writes out in full.
inline constexpr char kImageUrl[] =
    "image: url(:/debug/image/debug/images/";
// Closes first the url and then the rule that the head opened. Without it, any piece that follows
// would be read as part of the image path.
inline constexpr char kSmallImageTail[] =
    "); }";
// A rule of its own, so it can only come after the tail has closed the previous one. The gradient
// fades to zero alpha at the bottom, letting the button melt into the page.
inline constexpr char kSmallImageHover[] =
    "QWidget:hover {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(219, 219, 219, 255),stop:1 rgba(247, 247, 248, 0));}";
// Leaves its rule open for the image. The padding keeps picture and text 2 pixels off the upper
// and lower border.
inline constexpr char kBigImageHead[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(250, 250, 250, 255),stop:1 rgba(210, 210, 210, 255)); border-style: solid; border-color : rgb(153, 152, 152); border-width : 1px; color : rgb(70, 68, 68); padding-top: 2px; padding-bottom: 2px;";
// Puts the picture at the top and the caption at the bottom, so that the two share the button
// without overlapping as long as its height allows. These declarations must stand before the
// closing brace.
inline constexpr char kBigImageTail[] =
    "); image-position: top center; text-align: bottom;}";
// Face and border have zero alpha, so only the picture is seen. It sets no text colour, unlike the
// other two heads.
inline constexpr char kIconHead[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(250, 250, 250, 0),stop:1 rgba(210, 210, 210, 0)); border-style: solid; border-color : rgba(153, 152, 152, 0); border-width : 0px; ";
inline constexpr char kIconTail[] =
    "); }";
// Small action buttons.
inline constexpr char kSmallActionButton[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(239, 239, 239, 255),stop:1 rgba(202, 202, 202, 255)); border-style: solid; border-color : rgb(157, 157, 157); border-width : 1px; border-radius: 2px;color : rgb(88, 99, 105); font-size : 10pt; }"
    "QWidget:hover {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(208, 208, 208, 255),stop:1 rgba(176, 176, 176, 255));color : rgb(88, 99, 105); }"
    "QWidget:disabled {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(239, 239, 239, 255),stop:1 rgba(202, 202, 202, 255)); color: rgba(154, 161, 164, 255); }";
// Link buttons: head, alignment, tail.
inline constexpr char kLinkHead[] =
    "* { background-color: rgba(255, 255, 255,0); border-style: solid; border-color : rgba(160, 160, 160,0);";
// Belongs between kLinkHead and kLinkTail, while the rule is still open; the closing semicolon
// separates it from the tail's first property.
inline constexpr char kLinkAlignLeft[] =
    "text-align: left;";
// Takes the same place as kLinkAlignLeft; use one or the other, since with both the later one
// wins.
inline constexpr char kLinkAlignCenter[] =
    "text-align: center;";
// Finishes the open rule and then adds two complete ones. On hover only the text darkens, by 40 in
// each channel. The tool tip needs its own rule because it takes the sheet of its widget, and the
// transparent "*" background would otherwise apply to it as well.
inline constexpr char kLinkTail[] =
    "border-radius: 2px; border-width : 0px ; color : rgb(88, 99, 105);}"
    "QWidget:hover {color : rgb(48, 59, 65);}"
    "QToolTip {background-color: rgba(209, 210, 211,255); border-radius: 1px; border-style: solid; border-color : rgba(160, 160, 160,255);border-radius: 3px; }";

// Striped rows and scroll bars of the phone-number matrix.
inline constexpr char kRowDark[] =
    "*{ background-color: rgba(209, 210, 211, 255); border-style: none; border-color : rgba(170, 170, 171, 0); border-radius: 0px ; border-width : 0px; }";
// Identical to kRowDark except for the background, 242 against 209, so alternating the two gives
// stripes without any change in geometry.
inline constexpr char kRowLight[] =
    "*{ background-color: rgba(242, 242, 242, 255); border-style: none; border-color : rgba(170, 170, 171, 0); border-radius: 0px ; border-width : 0px; }";
// Every rule names QScrollBar, so the widget that carries this sheet keeps its own look and only
// scroll bars change. The "* QScrollBar" selectors need an ancestor, which a scroll bar inside a
// scroll area has. The minimum height of 20 pixels keeps the handle large enough to grab when the
// content is long, and the radius of 7 rounds off most of the 15-pixel width.
inline constexpr char kScrollBar[] =
    "* QScrollBar:vertical {background-color: rgba(242, 242, 242, 255);width: 15px;border-style: none;border-width : 0px;border-color : rgba(160, 160, 160, 0);margin: 0px 0 0px 0; }    "
    "* QScrollBar::handle:vertical {background-color:  qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0,stop:0 rgba(255, 255, 255, 255),stop:1 rgba(200, 200, 200, 255));min-height: 20px;border-color : rgba(160, 160, 160, 255);border-style: solid;border-radius: 7px;border-width : 1px;border-right-width: 0px; }    "
    "  QScrollBar:disabled { background-color: rgb(225, 225, 225); ; ;}"
    "  QScrollBar:disabled { color: rgba(154, 161, 164, 255);} ";

// Help page.
inline constexpr char kHelpText[] =
    "background-color: #F2F2F2;border-style: none;";
// Uses the blue gradient of kMenuSelected, but with rounded top corners and no border.
inline constexpr char kUserGuideButton[] =
    "* {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1,stop:0 rgba(14, 82, 147, 255),stop:1 rgba(32, 65, 127, 255)); border-style: solid; border-color : rgb(153, 152, 152); color : white;border-top-left-radius: 6px;border-top-right-radius: 6px;border-style: solid;  border-width : 0px; border-color : rgb(159, 158, 158);}";

// Joins sheet pieces in order, with nothing between them.
inline QString joined(std::initializer_list<const char *> pieces)
{
    // An empty list leaves this empty, and an empty sheet gives a widget no rules of its own.
    QString sheet;
    // Order matters twice: open fragments must be followed by their tails, and of two equally
    // specific rules the later one wins. A link button, for example, is kLinkHead, one alignment,
    // then kLinkTail.
    for (const char *piece : pieces)
        sheet += QLatin1String(piece);
    // The pieces are not checked, so a missing tail only shows when the style engine parses the
    // sheet.
    return sheet;
}

} // namespace LookStyles

// Gives a widget its sheet. A widget that Qt has not polished yet takes the
// sheet when it is first shown; widgets below it that are polished already
// (the current pages of stacks, which a stack shows as soon as it gets them)
// would keep the look they were polished with, so they are polished again.
void set_look(QWidget *w, const QString &sheet);
