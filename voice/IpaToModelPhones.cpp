#include "IpaToModelPhones.h"

#include <QStringList>

#include <utility>

namespace {

// espeak-ng's English phonemes (its American and British voices) and the nearest phones of
// the model. Longer symbols come first: a symbol is matched from the start of what is left.
const std::pair<const char16_t *, const char *> IpaPhones[] = {
    {u"aɪɚ", "AY ER"}, {u"aɪə", "AY ER"}, {u"aʊɚ", "AW ER"}, {u"aʊə", "AW ER"},
    {u"ɑːɹ", "AA R"},  {u"ɔːɹ", "AO R"},  {u"oːɹ", "AO R"},  {u"ɛɹ", "EH R"},  {u"ɪɹ", "IH R"},
    {u"ʊɹ", "UH R"},   {u"ɪə", "IH R"},   {u"eə", "EH R"},   {u"ʊə", "UH R"},
    {u"aɪ", "AY"},     {u"aʊ", "AW"},     {u"eɪ", "EY"},     {u"oʊ", "OW"},    {u"əʊ", "OW"},
    {u"ɔɪ", "OY"},     {u"tʃ", "CH"},     {u"dʒ", "JH"},     {u"n̩", "AH N"},  {u"l̩", "AH L"},
    {u"i", "IY"},      {u"ɪ", "IH"},      {u"ᵻ", "IH"},      {u"e", "EH"},     {u"ɛ", "EH"},
    {u"æ", "AE"},      {u"a", "AE"},      {u"ɐ", "AH"},      {u"ɑ", "AA"},     {u"ɒ", "AA"},
    {u"ɔ", "AO"},      {u"o", "OW"},      {u"ʊ", "UH"},      {u"u", "UW"},     {u"ʌ", "AH"},
    {u"ə", "AH"},      {u"ɜ", "ER"},      {u"ɚ", "ER"},      {u"ɝ", "ER"},
    {u"θ", "TH"},      {u"ð", "DH"},      {u"ʃ", "SH"},      {u"ʒ", "ZH"},     {u"ŋ", "NG"},
    {u"ɹ", "R"},       {u"r", "R"},       {u"j", "Y"},       {u"h", "HH"},     {u"x", "HH"},
    {u"ɡ", "G"},       {u"ɾ", "T"},       {u"ʔ", "T"},       {u"ʍ", "W"},
};

// Letters that are phones of the model under the same name.
constexpr QStringView SameLetters = u"pbtdkgfvszmnlw";

bool isMark(QChar c)
{
    return c == u'ˈ' || c == u'ˌ' || c == u'ː' || c == u'ˑ' || c == u'-' || c == u'\u0361' || c == u'\u035c';
}

} // namespace

QString modelPhonesOfIpa(const QString &ipa)
{
    QString text;
    for (const QChar c : ipa) {
        // Length is kept where it tells two symbols apart ("ɑːɹ"), dropped after matching.
        if (c == u'ˈ' || c == u'ˌ' || c == u'-' || c == u'\u0361' || c == u'\u035c')
            continue;
        text.append(c.isSpace() ? QChar(u' ') : c);
    }

    QStringList phones;
    for (const QString &symbol : text.split(u' ', Qt::SkipEmptyParts)) {
        QStringView rest(symbol);
        while (!rest.isEmpty()) {
            if (isMark(rest.front())) {
                rest = rest.mid(1);
                continue;
            }
            bool matched = false;
            for (const auto &[spelling, phone] : IpaPhones) {
                const QStringView candidate(spelling);
                if (rest.startsWith(candidate)) {
                    phones.push_back(QString::fromLatin1(phone));
                    rest = rest.mid(candidate.size());
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                if (SameLetters.contains(rest.front()))
                    phones.push_back(rest.front().toUpper());
                rest = rest.mid(1);
            }
        }
    }
    return phones.join(u' ');
}
