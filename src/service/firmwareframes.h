#pragma once

#include <QByteArray>
#include <QList>

// The boot loader's side of a firmware upgrade, without the link: how the
// image is cut into pages, how a page is framed for the loader, how the
// progress is counted and what the loader's answer to "at$boot start" means.
// None of it keeps state.
namespace firmware {

// The loader takes pages of at most this many bytes.
constexpr int kPageSize = 1024;
// A frame is the page plus "$start$", four length bytes and "$end$\r".
constexpr int kFrameOverhead = 17;
// No VEK firmware comes near this size; a larger file is not a firmware image
// (it would also keep the device in its loader for hours).
constexpr qint64 kMaxImageSize = 4 * 1024 * 1024;

// "$start$", the decimal digits of the page length as the values 0 to 9
// (thousands first), the page unchanged and "$end$\r". A page longer than
// kPageSize gives an empty result: its length would not be described.
QByteArray page_frame(const QByteArray &page);

// The image in pages of kPageSize bytes, the last one holding the rest. An
// empty image gives one empty page.
QList<QByteArray> split_pages(const QByteArray &image);

// The progress display's maximum: whole pages of the image, at least 1.
int progress_maximum(qint64 image_size);

// What the answer to "at$boot start" says; the replies are compared exactly.
enum class BootReply {
    none,       // neither loader reply
    ready,      // "vek2$boot ok\r\n": the loader waits for the pages
    restarting, // "vek2$prog ok\r\n": the device restarts into its loader
};
BootReply boot_start_reply(const char *answer, int length);

// Why an image file cannot be sent.
enum class ImageProblem {
    none,
    unreadable, // missing, or cannot be opened or read whole
    empty,
    too_large,
};
// Reads the whole image file; `image` is left empty unless the result is none.
ImageProblem read_image(const QString &path, QByteArray &image);

} // namespace firmware
