#pragma once

class QWidget;

// Gives every widget below `window` the font that its form means it to have:
// the font set on it merged over its parent's, as in a window without style
// sheets. Qt 5 stops passing fonts down to widgets under a style sheet (the
// forms give their windows one), so a widget that only inherits its font would
// otherwise show the application's default font. Each widget gets its font as
// its own, complete font, which later sheets then only change where they name
// a font. Call it once, right after the form is built and before any look is
// applied.
void keep_form_fonts(QWidget *window);
