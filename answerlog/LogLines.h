#pragma once

#include <QByteArrayView>

#include <cstring>

// Calls `take` with every line of a log's bytes that is not blank, its number from 1 and
// its offset; the line without its line feed.
template <typename Take>
void forEachLogLine(QByteArrayView bytes, Take take)
{
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        const void *feed = std::memchr(bytes.data() + start, '\n', static_cast<std::size_t>(bytes.size() - start));
        const qsizetype end = feed ? static_cast<const char *>(feed) - bytes.data() : bytes.size();
        ++lineNumber;
        const QByteArrayView line(bytes.data() + start, end - start);
        if (!line.trimmed().isEmpty())
            take(line, lineNumber, start);
        start = end + 1;
    }
}
