// Stand-ins for members that other features provide; removed when they arrive.
#include "app/mainvek.h"
#include "dialogs/add_operator_class.h"

bool MainVEK::validate_settings()
{
    return true;
}

bool MainVEK::save_to_gprs_file_all_setting(QString)
{
    return false;
}

void MainVEK::show_operator_details(int, char)
{
}

bool add_operator_class::ask_add_operator(QString, QString, QString)
{
    return true;
}
