// Operator list of the SIM pages (opr.ini).
#include "app/mainvek.h"

bool MainVEK::reload_operator_list()
{
    return false;
}

void MainVEK::new_buf_operator_to_filds()
{
}
