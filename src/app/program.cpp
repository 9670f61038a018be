#include "app/program.h"

#include <QApplication>

#include "app/mainvek.h"

int run_program(QApplication &app)
{
    {
        MainVEK window;
        window.show();
        window.start_up();
        // Closing the window during the start-up's pause asks the application
        // to quit while no main loop runs yet; exec() would not see that
        // request and would go on with nothing on the screen.
        if (window.isVisible())
            app.exec();
    }
    return 0;
}
