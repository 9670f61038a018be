#include <QApplication>

#include <memory>

#include "app/platformstart.h"
#include "app/program.h"

int main(int argc, char *argv[])
{
    // A display that cannot be opened is said plainly, not with Qt's advice
    // to reinstall.
    auto start = std::make_unique<PlatformStartGuard>(argc, argv);
    QApplication app(argc, argv);
    start.reset();
    return run_program(app);
}
