// Language switching.
#include "app/mainvek.h"

void MainVEK::retranslateStrings()
{
}

void MainVEK::retranslate_texts(bool)
{
}
