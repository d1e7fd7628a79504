#pragma once

#include <QString>

#include <optional>

// The English voices whose phonemes are asked for.
enum class EspeakAccent { American, British };

// The phonemes espeak-ng's American or British English voice says for `text`, in IPA, the
// symbols separated by spaces. The text may hold espeak-ng's own
// phonemes between double square brackets ("[[m'aTs]]"), as a course's pronunciation file
// gives them. None when the library or its voice cannot be loaded. Calls are serialised:
// the library keeps one state for the whole process.
std::optional<QString> espeakIpa(const QString &text, EspeakAccent accent);
