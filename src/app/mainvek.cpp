#include "app/mainvek.h"

#include "forms/ui_mainvek.h"

MainVEK::MainVEK(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainVEK)
{
    ui->setupUi(this);
    init_ui();
    // No control leads to the test page.
    ui->pushButton_test_main->hide();
}

MainVEK::~MainVEK()
{
    delete ui;
}
