// Firmware upgrade through the device's boot loader: the upgrade button asks
// for the image file, hands the device to its loader (letting it restart into
// the loader first when it says so), sends the image page by page, ends the
// exchange with the loader and searches for the restarted device.
#include "app/mainvek.h"

#include <QTimer>

#include "device/devicelink.h"
#include "dialogs/progress_bar_class.h"
#include "dialogs/warning_class.h"
#include "service/firmwareframes.h"

namespace {

// Pauses and answer deadlines of the exchange with the loader (the pauses
// follow the link engine's pause scale).
const int kBootStartPause = 2000;
const int kLoaderReadyPause = 1000;
const int kRestartPause = 8000;
const int kAfterRescanPause = 1000;
const int kPageAnswerTime = 10000;
const int kEndAnswerTime = 10000;
const int kReconnectPause = 5000;
const int kLinkedScanPeriod = 500;
// A device that keeps restarting instead of entering its loader would keep
// the upgrade (and the locked buttons) going for ever; after this many
// restart replies the upgrade gives up.
const int kMaxRestarts = 5;

QString firmware_filter()
{
    return MainVEK::tr("vek002") + QStringLiteral(" (*.bin);;");
}

QString image_problem_text(firmware::ImageProblem problem)
{
    switch (problem) {
    case firmware::ImageProblem::empty:
        return MainVEK::tr("The firmware file is empty");
    case firmware::ImageProblem::too_large:
        return MainVEK::tr("The firmware file is too large");
    default:
        return MainVEK::tr("Error open file");
    }
}

} // namespace

void MainVEK::on_pushButton_upgrade_the_software_clicked()
{
    // The port-scan tick must not start a scan or a login in the middle of
    // the exchange; the upgrade runs its own scans where the device restarts.
    DeviceLink::Operation operation(link);

    load_firmware_path();
    const QString name = choose_file(false, file_name_prog, firmware_filter());
    if (name.isEmpty())
        return;
    file_name_prog = name;
    file_ini_paths(QStringLiteral("fileNameProg"), name);

    // An image that cannot be sent is refused before the device is handed to
    // its loader, where it would be left waiting for pages.
    QByteArray image;
    const firmware::ImageProblem problem = firmware::read_image(file_name_prog, image);
    if (problem != firmware::ImageProblem::none) {
        warning->show_message(warning_class::page_warning, image_problem_text(problem));
        return;
    }

    set_link_buttons(false);

    int restarts = 0;
    for (;;) {
        if (link->quitting()) {
            set_link_buttons(true);
            return;
        }
        drain_and_reset();
        const int before = ring_write_index();
        send_command("at$boot start\r");
        link->pause(kBootStartPause);
        if (link->quitting()) {
            set_link_buttons(true);
            return;
        }
        if (ring_write_index() == before) {
            set_link_buttons(true);
            warning->show_message(warning_class::page_warning, tr("Device no answer"));
            drain_and_reset();
            return;
        }

        char answer[51] = {};
        read_new_bytes(answer, 50, before, true);
        const firmware::BootReply reply = firmware::boot_start_reply(answer, int(sizeof answer));

        if (reply == firmware::BootReply::ready) {
            link->pause(kLoaderReadyPause);
            download_firmware();
            drain_and_reset();
            set_link_buttons(true);
            return;
        }
        if (reply == firmware::BootReply::none || restarts >= kMaxRestarts) {
            warning->show_message(warning_class::page_warning, tr("Device no answer"));
            set_link_buttons(true);
            drain_and_reset();
            return;
        }

        // The device restarts into its loader: find it again and ask anew.
        ++restarts;
        disconnect_and_clear();
        com_scan_timer->stop();
        link->pause(kRestartPause);
        scan_ports();
        // The scan's connect enables the buttons; they stay locked until the
        // upgrade is over.
        set_link_buttons(false);
        com_scan_timer->start(kLinkedScanPeriod);
        // The port-scan tick may not start a scan while the upgrade holds the
        // link, so its ticks over this pause are run here: a device that came
        // back just after the search above is linked before it is asked again.
        for (int waited = 0; waited < kAfterRescanPause; waited += kLinkedScanPeriod) {
            link->pause(kLinkedScanPeriod);
            if (!connected() && !link->quitting()) {
                try_connect();
                set_link_buttons(false);
            }
        }
    }
}

bool MainVEK::download_firmware()
{
    // A window closed during the pause before it: the program ends.
    if (file_name_prog.isEmpty() || link->quitting())
        return false;
    DeviceLink::Operation operation(link);

    // The whole image is read before the first frame, so that every frame's
    // length bytes describe the bytes that follow them.
    QByteArray image;
    const firmware::ImageProblem problem = firmware::read_image(file_name_prog, image);
    if (problem != firmware::ImageProblem::none) {
        warning->show_message(warning_class::page_warning, image_problem_text(problem));
        set_link_buttons(true);
        return false;
    }

    auto fail = [this] {
        warning->show_message(warning_class::page_warning, tr("Device no answer"));
        progress_bar->reset_and_close();
        set_link_buttons(true);
        return false;
    };

    progress_bar->start(firmware::progress_maximum(image.size()), tr("Download the program"));
    int acknowledged = 0;
    for (const QByteArray &page : firmware::split_pages(image)) {
        const QByteArray frame = firmware::page_frame(page);
        drain_and_reset();
        // A frame that did not go out whole cannot be acknowledged; the
        // drain has put the answer start at the ring's start.
        if (frame.isEmpty() || !port_write(frame.constData(), frame.size()))
            return fail();
        if (!expect(kPageAnswerTime, "vek2$ok\r\n"))
            return fail();
        ++acknowledged;
        progress_bar->set_value(acknowledged);
    }

    drain_and_reset();
    if (!send_command("at$boot end\r") || !expect(kEndAnswerTime, "OK\r\n"))
        return fail();
    progress_bar->check_maximum();

    // The device restarts with its new firmware: find it again.
    disconnect_and_clear();
    com_scan_timer->stop();
    link->pause(kReconnectPause);
    scan_ports();
    com_scan_timer->start(kLinkedScanPeriod);
    progress_bar->stop();
    return true;
}

void MainVEK::on_pushButton_show_bootfile_clicked()
{
    const QString name = choose_file(false, QString(), firmware_filter());
    if (!name.isEmpty())
        file_name_prog = name;
}
