#pragma once

// File names as a save dialog hands them over.

#include <QString>

namespace filenames {

// The name `path` with the file type `suffix` ("vek", without the dot)
// appended when its last part carries no extension of its own. An extension
// is what follows the last dot, when it holds a letter and no blank: "a.cfg"
// keeps its own, while a name that ends in dots loses them and takes the
// suffix ("a." gives "a.vek"), and so do names whose last dot belongs to a
// version number or a sentence ("VEK2-232-0101-0102.05", "No. 1"). Dots in the
// folders do not count. An empty path stays empty.
QString with_suffix(const QString &path, const QString &suffix);

} // namespace filenames
