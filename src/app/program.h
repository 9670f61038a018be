#pragma once

class QApplication;

// The program's life on an existing application object: the main window is
// built, shown and started, the event loop runs until the window is closed,
// and the window is torn down. Returns the process's exit status, 0.
int run_program(QApplication &app);
