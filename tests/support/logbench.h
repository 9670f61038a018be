#pragma once

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <memory>

#include "app/mainvek.h"
#include "forms/ui_mainvek.h"

// A main window with no device, in an emptied working folder, whose file
// dialog is a stand-in that answers `dialog_answer` and records what it was
// asked. A test class derives from it beside QObject and calls the steps from
// its init() and cleanup().
struct LogBench
{
    static inline QString dialog_answer;
    static inline QStringList dialog_starts;
    static inline QStringList dialog_filters;
    static inline int dialog_saving_calls = 0;

    static QString fake_dialog(bool saving, const QString &start_path, const QString &filter)
    {
        dialog_saving_calls += saving ? 1 : 0;
        dialog_starts << start_path;
        dialog_filters << filter;
        return dialog_answer;
    }

    std::unique_ptr<MainVEK> w;
    QPushButton *button() const { return w->form()->pushButton_start_log; }

    void set_up()
    {
        for (const QString &f : QDir::current().entryList(QDir::Files))
            QFile::remove(f);
        dialog_answer.clear();
        dialog_starts.clear();
        dialog_filters.clear();
        dialog_saving_calls = 0;
        w.reset(new MainVEK);
        w->file_dialog = fake_dialog;
    }

    void tear_down() { w.reset(); }
};
