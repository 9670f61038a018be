/*
 * Keeps received bytes in a ring and finds text in them. The write index wraps while the position
 * keeps counting, and both advance together, so position % Size gives a byte's index. find
 * searches an index range in one go; a Search from start_search works on positions, and resume
 * continues it as bytes arrive. Both copying methods move the shared answer start. BannerWatcher
 * needs no ring, only its match count.
 */
#include "device/receivering.h"

namespace {

bool matches(char received, char wanted, bool fold)
{
    if (received == wanted)
        return true;
    // Only the received byte is lowered, so a pattern meant to match either case must be written
    // in lower case.
    return fold && received >= 'A' && received <= 'Z' && char(received | 0x20) == wanted;
}

const char banner_text[] = "SERVICE MODE:";
constexpr int banner_length = 12; // the colon is never needed

} // namespace

bool ReceiveRing::store(char byte)
{
    // A zero marks the end of the data for find, so a stored one would cut the text short there.
    if (byte == '\0')
        return false;
    m_data[m_write_index] = byte;
    m_write_index = (m_write_index + 1) % Size;
    m_data[m_write_index] = '\0';
    ++m_position;
    return true;
}

void ReceiveRing::reset()
{
    // Rounds up to a multiple of Size, to agree with a write index of 0: were Size 8, position 13
    // would become 16, and 16 would stay.
    m_position = (m_position + Size - 1) / Size * Size;
    m_reset_position = m_position;
    m_write_index = 0;
    m_answer_start = 0;
    m_data[0] = '\0';
    // The rest need not be cleared: every search stops at the write index.
    for (int i = 1; i < Size; ++i)
        m_data[i] = '\0';
}

int ReceiveRing::find(const char *pattern, int *end, int from, int to, bool fold) const
{
    int dummy = 0;
    if (!end)
        end = &dummy;
    *end = 0;
    from = wrap(from);
    to = wrap(to);
    if (!pattern || from == to || m_data[from] == '\0')
        return 1;
    int p = from;
    int m = 0;
    for (;;) {
        const char c = m_data[p];
        if (matches(c, pattern[m], fold) && pattern[m] != '\0') {
            ++m;
            p = (p + 1) % Size;
            if (pattern[m] == '\0') {
                *end = p;
                return 0;
            }
        } else if (m > 0) {
            m = 0; // the same byte is compared again with the first character
            continue;
        } else {
            p = (p + 1) % Size;
        }
        if (p == to || m_data[p] == '\0')
            return 1;
    }
}

ReceiveRing::Search ReceiveRing::start_search(const char *pattern, qint64 position, bool fold)
{
    Search search;
    search.pattern = pattern;
    search.fold = fold;
    search.next = position;
    return search;
}

int ReceiveRing::resume(Search &search, int *end, qint64 *end_position) const
{
    if (end)
        *end = 0;
    if (end_position)
        *end_position = 0;
    const char *pattern = search.pattern;
    if (!pattern || pattern[0] == '\0')
        return 1;
    if (search.next < oldest_position()) {
        // The bytes it had not looked at yet are gone: go on with the oldest.
        search.next = oldest_position();
        // A partial match cannot continue across the lost bytes.
        search.matched = 0;
    }
    qint64 p = search.next;
    int m = search.matched;
    while (p < m_position) {
        const char c = m_data[p % Size];
        if (matches(c, pattern[m], search.fold)) {
            ++m;
            ++p;
            if (pattern[m] == '\0') {
                // Found: a later continuation looks behind this match.
                search.next = p;
                search.matched = 0;
                if (end)
                    *end = int(p % Size);
                if (end_position)
                    *end_position = p;
                return 0;
            }
        } else if (m > 0) {
            m = 0; // the same byte is compared again with the first character
        } else {
            ++p;
        }
    }
    // Carries a half-found pattern over to the next call: for "OK" with only "O" stored, matched
    // stays 1 and a "K" arriving later completes it.
    search.next = p;
    search.matched = m;
    return 1;
}

qint64 ReceiveRing::copy_from_position(char *dst, qint64 size, qint64 position)
{
    const qint64 start = qMax(position, oldest_position());
    if (start >= m_position)
        return 0;
    return read_new_bytes(dst, size, int(start % Size), true);
}

// dst needs room for size + 1 bytes, because of the closing zero. With nothing to read it is left
// untouched.
qint64 ReceiveRing::read_new_bytes(char *dst, qint64 size, int from, bool use_from)
{
    const int w = m_write_index;
    int s = use_from ? wrap(from) : m_answer_start;
    if (s == w)
        return 0;
    qint64 n = range_length(s, w);
    if (size < 0)
        size = 0;
    // When room is short the newest bytes win: with 10 waiting and a size of 4, the last 4 are
    // copied, and the next read from the answer start begins after them.
    if (n > size) {
        s = wrap(int(w - size));
        n = size;
    }
    for (qint64 i = 0; i < n; ++i)
        dst[i] = m_data[(s + i) % Size];
    dst[n] = '\0';
    m_answer_start = w;
    return n;
}

bool BannerWatcher::feed(char byte)
{
    if (byte == banner_text[m_match]) {
        // True comes with the final E of "MODE"; the count then restarts, so a later banner is
        // reported too.
        if (++m_match == banner_length) {
            m_match = 0;
            return true;
        }
    } else {
        m_match = 0;
    }
    return false;
}
