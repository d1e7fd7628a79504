#include "Lexicon.h"

#include "EspeakPhonemes.h"
#include "IpaToModelPhones.h"
#include "PhraseWords.h"

#include <QRegularExpression>

#include <mutex>

namespace {

// The said form's words, espeak-ng's phonemes in double square brackets being one each.
QStringList saidTokens(const QString &said)
{
    static const QRegularExpression token(QStringLiteral(R"(\[\[[^\]]*\]\]|[^\s\[]+)"));
    QStringList tokens;
    for (auto match = token.globalMatch(said); match.hasNext();)
        tokens.push_back(match.next().captured());
    return tokens;
}

QString guessedPhones(const QString &text, EspeakAccent accent = EspeakAccent::American)
{
    // The same words come back with every take: espeak-ng is asked once per text and accent.
    static std::mutex guard;
    static QHash<std::pair<QString, int>, QString> guessed;
    const std::pair key{text, int(accent)};
    {
        const std::lock_guard lock(guard);
        if (const auto found = guessed.constFind(key); found != guessed.constEnd())
            return *found;
    }
    const std::optional<QString> ipa = espeakIpa(text, accent);
    const QString phones = ipa ? modelPhonesOfIpa(*ipa) : QString();
    const std::lock_guard lock(guard);
    guessed.insert(key, phones);
    return phones;
}

// The pronunciations with the British one added where it is not among them already: the
// model's dictionary is American, and pupils here learn British English.
QStringList withBritish(QStringList pronunciations, const QString &word)
{
    const QString british = guessedPhones(word, EspeakAccent::British);
    if (!british.isEmpty() && !pronunciations.contains(british))
        pronunciations.push_back(british);
    return pronunciations;
}

} // namespace

Lexicon::Lexicon(std::shared_ptr<const ModelDictionary> dictionary, const std::vector<CourseSpelling> &course,
                 BritishPronunciation british)
    : m_dictionary(std::move(dictionary)), m_britishToo(british == BritishPronunciation::Added)
{
    // A line is taken word by word where its shown and said forms have as many words; a
    // single shown word may be said as several.
    for (const CourseSpelling &spelling : course) {
        const QStringList shown = phraseWords(spelling.shown);
        const QStringList said = saidTokens(spelling.said);
        if (shown.size() == 1 && !said.isEmpty())
            m_courseSaid.insert(shown.front(), said.join(u' '));
        else if (shown.size() == said.size()) {
            for (qsizetype i = 0; i < shown.size(); ++i) {
                if (shown[i] != said[i].toLower())
                    m_courseSaid.insert(shown[i], said[i]);
            }
        }
    }
}

WordPronunciation Lexicon::pronounce(const QString &word) const
{
    if (const QStringList known = m_dictionary->pronunciations(word); !known.isEmpty())
        return {m_britishToo ? withBritish(known, word) : known, PronunciationSource::Model};
    if (const auto said = m_courseSaid.constFind(word); said != m_courseSaid.constEnd()) {
        if (const QStringList phones = phonesSaidAs(*said); !phones.isEmpty())
            return {phones, PronunciationSource::Course};
    }
    if (const QString phones = guessedPhones(word); !phones.isEmpty())
        return {m_britishToo ? withBritish({phones}, word) : QStringList{phones}, PronunciationSource::Guessed};
    return {};
}

QStringList Lexicon::phonesSaidAs(const QString &said) const
{
    // Said as words the model knows, the model's pronunciation of them; else espeak-ng's.
    QStringList joined;
    for (const QString &token : saidTokens(said)) {
        const QStringList words = phraseWords(token);
        const QStringList known = words.size() == 1 && !token.startsWith(u'[') ? m_dictionary->pronunciations(words.front())
                                                                               : QStringList();
        const QString phones = known.isEmpty() ? guessedPhones(token) : known.front();
        if (phones.isEmpty())
            return {};
        joined.push_back(phones);
    }
    return {joined.join(u' ')};
}
