#include "forms/formfonts.h"

#include <QFont>
#include <QWidget>

namespace {

void keep_fonts_below(QWidget *parent, const QFont &parent_font)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        // A font that the form set names only some attributes (its resolve
        // mask); the rest comes from the parent.
        QFont font = w->testAttribute(Qt::WA_SetFont) ? w->font().resolve(parent_font) : parent_font;
        font.resolve(QFont::AllPropertiesResolved);
        // A widget that shows the right font already keeps it as it is: a font
        // change costs (a combo box builds its drop-down list for it).
        if (w->font() != font)
            w->setFont(font);
        keep_fonts_below(w, font);
    }
}

} // namespace

void keep_form_fonts(QWidget *window)
{
    keep_fonts_below(window, window->font());
}
