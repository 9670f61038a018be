#include "dialogs/file_dialog.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "dialogs/activationwait.h"
#include "files/filenames.h"

namespace {

class FileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        // Qt's own default suffix skips every name with a dot anywhere in it,
        // a version number or a dotted folder too. The suffix is therefore
        // put into the typed name before the dialog looks for the file.
        // (A native dialog has no such field and applies the default suffix
        // itself.)
        auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (edit && acceptMode() == AcceptSave && !defaultSuffix().isEmpty()) {
            const QString typed = edit->text();
            const bool several = typed.contains(QLatin1Char('"'));
            if (!typed.isEmpty() && !several && !QFileInfo(directory(), typed).isDir()) {
                const QString named = filenames::with_suffix(typed, defaultSuffix());
                if (named != typed) {
                    // A file picked in the list wins over the typed name:
                    // the pick is let go so that the new name counts.
                    for (auto *view : findChildren<QAbstractItemView *>())
                        if (view->selectionModel())
                            view->selectionModel()->clearSelection();
                    edit->setText(named);
                }
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

namespace filedialog {

QString choose(QWidget *parent, bool saving, const QString &caption, const QString &start_path,
               const QString &filter, const QString &suffix, bool ask_to_replace)
{
    FileDialog dialog(parent, caption, start_path, filter);
    if (saving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !ask_to_replace);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (run_modal(dialog) != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace filedialog
