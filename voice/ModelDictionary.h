#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

// The model's pronouncing dictionary: each word (lower case) with its pronunciations in the
// model's phones ("M AH DH ER"), the first one first. Read once per file and shared by every
// recognition, which only reads it.
class ModelDictionary {
public:
    // An empty dictionary when the file cannot be read.
    static std::shared_ptr<const ModelDictionary> of(const QString &path);

    QStringList pronunciations(const QString &word) const { return m_words.value(word); }
    bool has(const QString &word) const { return m_words.contains(word); }
    bool empty() const { return m_words.isEmpty(); }

private:
    QHash<QString, QStringList> m_words;
};
