#pragma once

#include <QtGlobal>

// The receive ring of the device link: every byte other than NUL that the
// device sends lands here. The slot after the newest byte is always NUL, so
// the searches can stop at the end of what has arrived.
//
// Beside the ring index the ring counts every byte it has stored (its
// position). A position tells an old byte from a new one however often the
// ring has wrapped, which a ring index cannot: the link engine uses positions
// so that a wait never takes bytes that were there before its command went out.
class ReceiveRing
{
public:
    static constexpr int Size = 4096;

    // A search that can be continued: it remembers how far it has looked and
    // how much of the pattern the last bytes matched, so each continuation
    // looks only at the bytes that came since, with the same result as a
    // search of the whole range from its start.
    struct Search
    {
        const char *pattern = nullptr;
        bool fold = false;
        qint64 next = 0;  // position of the next byte to look at
        int matched = 0;  // pattern characters matched by the bytes before it
    };

    ReceiveRing() { reset(); }

    // Stores one received byte. A NUL byte is dropped (returns false).
    bool store(char byte);

    // Empties the ring: both indexes back to 0. Positions keep growing: the
    // next byte's position is the next multiple of Size, so that it still
    // lies at index 0.
    void reset();

    // The position of the next byte to be stored (the count of stored bytes,
    // rounded up at each reset).
    qint64 position() const { return m_position; }
    // The oldest position whose byte the ring still holds.
    qint64 oldest_position() const
    {
        return qMax(m_reset_position, m_position - (Size - 1));
    }
    // The position of ring index `index`, taken to lie at or before the
    // write index (at most Size - 1 bytes back), never before the oldest.
    qint64 position_of(int index) const
    {
        return qMax(oldest_position(), m_position - range_length(wrap(index), m_write_index));
    }

    // Starts a search for `pattern` at `position` (bytes before it are never
    // looked at; a position not reached yet waits for its byte).
    static Search start_search(const char *pattern, qint64 position, bool fold);
    // Continues `search` up to the newest byte, with the matching rules of
    // find(). Returns 0 when the pattern is complete (`*end` = the ring index
    // just past the match, `*end_position` its position), 1 when not (yet).
    // Bytes that were overwritten before the search reached them are skipped.
    int resume(Search &search, int *end = nullptr, qint64 *end_position = nullptr) const;

    // Copies the bytes from `position` to the newest into `dst`, keeping only
    // the newest `size` bytes when there are more, and NUL-terminates it.
    // Moves the answer start to the write index. Returns the count; when no
    // byte lies there, copies nothing and leaves `dst` and the answer start.
    qint64 copy_from_position(char *dst, qint64 size, qint64 position);

    int write_index() const { return m_write_index; }
    int answer_start() const { return m_answer_start; }
    void set_answer_start(int index) { m_answer_start = wrap(index); }
    char at(int index) const { return m_data[wrap(index)]; }

    // Number of bytes in the range from `from` up to (not including) `to`.
    static int range_length(int from, int to)
    {
        return to >= from ? to - from : to + Size - from;
    }
    static int wrap(int index)
    {
        index %= Size;
        return index < 0 ? index + Size : index;
    }

    // Searches `pattern` from index `from` towards `to`. Returns 0 when found
    // (`*end` = index just past the match), 1 when not found (`*end` = 0).
    // With `fold`, a received upper-case letter also matches the same letter
    // in lower case in the pattern. A failed partial match restarts with the
    // same byte, not with the byte after the start of the partial match.
    int find(const char *pattern, int *end, int from, int to, bool fold) const;

    // Copies the range from `from` (or from the answer start when `use_from`
    // is false) to the write index into `dst`, keeping only the newest `size`
    // bytes when there are more, and NUL-terminates it (`dst` holds size + 1
    // bytes). Moves the answer start to the write index. Returns the count;
    // an empty range copies nothing and leaves `dst` and the answer start.
    qint64 read_new_bytes(char *dst, qint64 size, int from, bool use_from);

private:
    char m_data[Size];
    int m_write_index = 0;
    int m_answer_start = 0;
    qint64 m_position = 0;
    qint64 m_reset_position = 0;
};

// Watches the received bytes for the banner that a restarting device sends.
// Twelve characters "SERVICE MODE" in one run count; a mismatching byte starts
// the count again without being compared with the first character.
class BannerWatcher
{
public:
    // Feeds one byte; true when the banner has just been completed.
    bool feed(char byte);
    void reset() { m_match = 0; }
    int match() const { return m_match; }

private:
    int m_match = 0;
};
