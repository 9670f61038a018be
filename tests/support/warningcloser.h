#pragma once

#include <QApplication>
#include <QLabel>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include "dialogs/warning_class.h"
#include "support/modaldriver.h"

// Closes every message dialog that comes up while it lives and keeps the
// texts, whatever window-modal dialog (the progress display) is open beside
// it; so a test need not know in which order a progress display and a
// message show.
class WarningCloser : public QObject
{
public:
    WarningCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<warning_class *>(top);
                if (!dialog || !dialog->isVisible())
                    continue;
                if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_warning")))
                    texts << label->text();
                ModalDriver::clickButton(dialog, QStringLiteral("pushButton_warning_close"));
            }
        });
        m_timer.start(10);
    }

    QStringList texts;

private:
    QTimer m_timer;
};
