#include <QApplication>

#include "app/mainvek.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainVEK window;
    window.show();
    return app.exec();
}
