#include "app/mainvek.h"

#include "forms/ui_mainvek.h"

void MainVEK::init_ui()
{
    ui->pushButton_main_setting->setOrientation(Qt::Vertical);
    ui->pushButton_other_setting->setOrientation(Qt::Vertical);
}
