#pragma once

#include <QString>

class QWidget;

namespace filedialog {

// Runs the file dialog for opening (`saving` false) or saving a file and gives
// the chosen path, or an empty text when it was cancelled. A save dialog with
// a `suffix` ("vek", without the dot) gives a name without its own extension
// that suffix before it checks whether the file exists (filenames::with_suffix),
// so that the question whether to replace an existing file names the very file
// that will be written. Without `ask_to_replace` (a file that is appended to)
// an existing file is taken without a question.
QString choose(QWidget *parent, bool saving, const QString &caption, const QString &start_path,
               const QString &filter, const QString &suffix, bool ask_to_replace = true);

} // namespace filedialog
