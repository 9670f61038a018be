#pragma once

#include <QMainWindow>

class Ui_MainVEK;

// The main window: hosts the main form and, through member functions spread over
// the files of src/app, src/device, src/files and src/service, everything the
// program does with it.
class MainVEK : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainVEK(QWidget *parent = nullptr);
    ~MainVEK() override;

    Ui_MainVEK *form() const { return ui; }

    void init_ui();

private:
    Ui_MainVEK *ui = nullptr;
};
