#pragma once

#include "AnswerKey.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <utility>

// A fuzzing input that holds two material files, the text and its key, split at the first
// form feed (a seed file is the text, a form feed, the key).
inline std::pair<QByteArray, QByteArray> textAndKey(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype split = bytes.indexOf('\f');
    if (split < 0)
        return {bytes, QByteArray()};
    return {bytes.first(split), bytes.sliced(split + 1)};
}

// Stops the fuzzer unless the key takes each of its own right answers, and reads the
// input itself as a typed answer without a fault.
inline void checkKey(const AnswerKey &key, const QByteArray &input)
{
    if (key.rightAnswers().isEmpty())
        std::abort();
    for (const QString &right : key.rightAnswers()) {
        if (!key.accepts(right))
            std::abort();
    }
    key.accepts(QString::fromUtf8(input));
}
