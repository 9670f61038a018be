#include <QApplication>

#include "app/program.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return run_program(app);
}
