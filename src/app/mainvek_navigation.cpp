// Page navigation and the device panel's context menu.
#include "app/mainvek.h"

void MainVEK::ShowContextMenu(const QPoint &)
{
}
