/*
 * Parses a pronouncing dictionary into a hash on the first request for its path, then hands the
 * same object to later callers.
 */
#include "ModelDictionary.h"

#include <QFile>

#include <map>
#include <mutex>

std::shared_ptr<const ModelDictionary> ModelDictionary::of(const QString &path)
{
    static std::mutex guard;
    static std::map<QString, std::shared_ptr<const ModelDictionary>> read;
    // Held through the parsing too, so threads asking for the same path at once wait and share one
    // result.
    const std::lock_guard lock(guard);
    if (const auto found = read.find(path); found != read.end())
        return found->second;

    auto dictionary = std::make_shared<ModelDictionary>();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        dictionary->m_words.reserve(140000);
        // Lines "word phone phone ...", a word's other pronunciations as "word(2) ...".
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            const qsizetype space = line.indexOf(' ');
            if (space <= 0)
                continue;
            QByteArray word = line.left(space);
            // "the(2)" is filed under "the", in file order after its earlier pronunciations.
            if (const qsizetype variant = word.indexOf('('); variant > 0)
                word.truncate(variant);
            dictionary->m_words[QString::fromUtf8(word)].push_back(QString::fromLatin1(line.mid(space + 1).trimmed()));
        }
    }
    // A file that could not be opened is remembered as empty and is not tried again.
    read.emplace(path, dictionary);
    return dictionary;
}
