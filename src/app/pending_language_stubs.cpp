// Stand-ins for operations that the language switch calls and that other
// features provide; each is replaced by its feature's own definition.
#include "app/mainvek.h"

void MainVEK::save_language()
{
}
