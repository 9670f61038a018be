#pragma once

#include <QtGlobal>

// The receive ring of the device link: every byte other than NUL that the
// device sends lands here. The slot after the newest byte is always NUL, so
// the searches can stop at the end of what has arrived.
class ReceiveRing
{
public:
    static constexpr int Size = 4096;

    ReceiveRing() { reset(); }

    // Stores one received byte. A NUL byte is dropped (returns false).
    bool store(char byte);

    // Empties the ring: both indexes back to 0.
    void reset();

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
