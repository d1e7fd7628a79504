#include "EspeakPhonemes.h"

#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

int discardSound(short *, int, espeak_EVENT *)
{
    return 0;
}

bool startEspeak()
{
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) <= 0)
        return false;
    espeak_SetSynthCallback(discardSound);
    return true;
}

} // namespace

std::optional<QString> espeakIpa(const QString &text, EspeakAccent accent)
{
    static std::mutex guard;
    const std::lock_guard lock(guard);
    static const bool started = startEspeak();
    // By the voices' names: espeak-ng's "en" is British English.
    if (!started || espeak_SetVoiceByName(accent == EspeakAccent::British ? "en" : "en-us") != EE_OK)
        return std::nullopt;

    // The library writes the phonemes of what it says into a stream: say the text into
    // nothing and keep that stream.
    char *buffer = nullptr;
    std::size_t size = 0;
    FILE *phonemes = open_memstream(&buffer, &size);
    if (!phonemes)
        return std::nullopt;
    espeak_SetPhonemeTrace(espeakPHONEMES_SHOW | espeakPHONEMES_IPA | (' ' << 8), phonemes);
    const QByteArray utf8 = text.toUtf8();
    const espeak_ERROR said = espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8 | espeakPHONEMES | espeakENDPAUSE, nullptr, nullptr);
    espeak_Synchronize();
    espeak_SetPhonemeTrace(0, nullptr);
    std::fclose(phonemes);
    const QString ipa = QString::fromUtf8(buffer, qsizetype(size)).simplified();
    std::free(buffer);
    if (said != EE_OK)
        return std::nullopt;
    return ipa;
}
