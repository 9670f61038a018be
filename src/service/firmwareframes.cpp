#include "service/firmwareframes.h"

#include <QFile>
#include <QString>

#include "device/commandtext.h"
#include "files/regularfile.h"

namespace firmware {

QByteArray page_frame(const QByteArray &page)
{
    const int n = page.size();
    if (n > kPageSize)
        return QByteArray();
    QByteArray frame;
    frame.reserve(n + kFrameOverhead);
    frame.append("$start$");
    // Binary digit values, not ASCII digits.
    frame.append(char(n / 1000));
    frame.append(char((n % 1000) / 100));
    frame.append(char((n % 100) / 10));
    frame.append(char(n % 10));
    frame.append(page);
    frame.append("$end$\r");
    return frame;
}

QList<QByteArray> split_pages(const QByteArray &image)
{
    QList<QByteArray> pages;
    for (int at = 0; at < image.size(); at += kPageSize)
        pages.append(image.mid(at, kPageSize));
    if (pages.isEmpty())
        pages.append(QByteArray());
    return pages;
}

int progress_maximum(qint64 image_size)
{
    const qint64 whole = image_size / kPageSize;
    if (whole <= 0)
        return 1;
    return whole > 0x7fffffff ? 0x7fffffff : int(whole);
}

BootReply boot_start_reply(const char *answer, int length)
{
    int end = 0;
    if (find_in_buffer(answer, length, "vek2$boot ok\r\n", &end, 0) != 1)
        return BootReply::ready;
    if (find_in_buffer(answer, length, "vek2$prog ok\r\n", &end, 0) != 1)
        return BootReply::restarting;
    return BootReply::none;
}

ImageProblem read_image(const QString &path, QByteArray &image)
{
    image.clear();
    if (path.isEmpty())
        return ImageProblem::unreadable;
    // Only a regular file: a FIFO would keep the program waiting for a
    // writer, and a device is no image.
    QFile file(path);
    if (regularfile::open(file, QIODevice::ReadOnly) != regularfile::Opened::Yes)
        return ImageProblem::unreadable;
    const qint64 size = file.size();
    if (size > kMaxImageSize)
        return ImageProblem::too_large;
    // Read one byte more than the limit, so that a file that grows cannot
    // slip past it.
    QByteArray data = file.read(kMaxImageSize + 1);
    if (file.error() != QFileDevice::NoError)
        return ImageProblem::unreadable;
    if (data.size() > kMaxImageSize)
        return ImageProblem::too_large;
    if (data.isEmpty())
        return ImageProblem::empty;
    image = data;
    return ImageProblem::none;
}

} // namespace firmware
