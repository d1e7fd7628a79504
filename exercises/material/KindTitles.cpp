/*
 * Keeps one fixed table of Russian names and pupil descriptions and finds a row in it by exercise
 * kind and variant. kindTitle walks the table from titles() and hands out a pointer into it, so
 * nothing is copied and the caller must not delete it. Kind and variant must both match: an
 * unknown variant does not fall back to the kind's own row.
 */
#include "KindTitles.h"

#include <array>

namespace {

// Built on the first call and kept until the program ends, which is what lets kindTitle return
// pointers into it.
const std::array<KindTitle, 23> &titles()
{
    // The size is written out: 22 kinds, with kind 14 taking two rows, make 23. A row too many
    // does not compile, but a row too few leaves a default one with kind 0 and no name, which
    // kindTitle(0) would then find. So change the number here and in the return type together with
    // the rows. A variant is a string_view and must view text that outlives the table, as a
    // literal does.
    static const std::array<KindTitle, 23> all{{
        {1, {}, QStringLiteral("Инструкция"), QStringLiteral("Ученик читает, как работать с курсом или с разделом.")},
        {2, {}, QStringLiteral("Текст: первое знакомство"),
         QStringLiteral("Ученик слушает текст по фразам и открывает перевод фразы, когда нужно.")},
        {3, {}, QStringLiteral("Текст: чтение вслух"),
         QStringLiteral("Ученик слушает фразу и повторяет её вслух в паузе после неё.")},
        {4, {}, QStringLiteral("Текст с переводом"), QStringLiteral("Ученик слушает текст, перевод каждой фразы виден сразу.")},
        {5, {}, QStringLiteral("Произношение"),
         QStringLiteral("Ученик слушает слово и записывает, как произносит его сам.")},
        {6, {}, QStringLiteral("Словарь: карточки"), QStringLiteral("Ученик листает карточки слов и слушает каждое слово.")},
        {7, {}, QStringLiteral("Словарь: закрепление"),
         QStringLiteral("Ученик выбирает значение слова или пишет слово по его значению.")},
        {8, {}, QStringLiteral("Устный перевод по фразам"),
         QStringLiteral("Ученик слышит русскую фразу, говорит её по-английски и слышит образец.")},
        {9, {}, QStringLiteral("Прослушать свой перевод"),
         QStringLiteral("Ученик слушает свои ответы из более раннего упражнения рядом с образцами.")},
        {10, {}, QStringLiteral("Устный перевод всего текста"),
         QStringLiteral("Ученик переводит фразы одну за другой, образцы звучат в конце.")},
        {11, {}, QStringLiteral("Сравнить с диктором"),
         QStringLiteral("Ученик слушает свою запись и образец по очереди, фраза за фразой.")},
        {12, {}, QStringLiteral("Устный перевод на слух"),
         QStringLiteral("Ученик слышит русскую фразу и говорит её по-английски; английский текст не показан.")},
        {13, {}, QStringLiteral("Прослушать свою запись"),
         QStringLiteral("Ученик слушает свою запись рядом с английским текстом без перевода.")},
        {14, {}, QStringLiteral("Письменный перевод с ключом"),
         QStringLiteral("Ученик пишет перевод русского предложения; ответ сверяется с ключом.")},
        {14, "dictation", QStringLiteral("Диктант"),
         QStringLiteral("Ученик слушает английскую фразу и записывает её.")},
        {15, {}, QStringLiteral("Текст с пропусками"), QStringLiteral("Ученик вписывает пропущенные слова прямо в текст.")},
        {16, {}, QStringLiteral("Диалог из слов"), QStringLiteral("Ученик собирает реплики диалога из их слов.")},
        {17, {}, QStringLiteral("Вопрос к ответу"), QStringLiteral("Ученик собирает из слов вопрос к данному ответу.")},
        {18, {}, QStringLiteral("Выбор ответа"), QStringLiteral("Ученик отмечает все верные ответы на вопрос.")},
        {19, {}, QStringLiteral("Выбор картинки"), QStringLiteral("Ученик отмечает все картинки, подходящие к вопросу.")},
        {20, {}, QStringLiteral("Порядок слов"), QStringLiteral("Ученик переставляет слова предложения по местам.")},
        {21, {}, QStringLiteral("Рассказ из слов"), QStringLiteral("Ученик собирает предложения рассказа из их слов.")},
        {22, {}, QStringLiteral("Текст со словарём"),
         QStringLiteral("Ученик открывает в тексте карточки слов из словаря урока.")},
    }};
    return all;
}

} // namespace

const KindTitle *kindTitle(std::uint8_t kind, std::string_view variant)
{
    // For example, 14 with an empty variant gives «Письменный перевод с ключом», 14 with
    // "dictation" gives «Диктант», and 15 with "dictation" gives null.
    for (const KindTitle &title : titles()) {
        if (title.kind == kind && title.variant == variant)
            return &title;
    }
    return nullptr;
}
