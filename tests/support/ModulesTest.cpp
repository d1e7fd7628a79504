/*
 * Writes a small lesson into the temporary course folder: two tab-separated lists, then the sound
 * and picture files they name. Played sounds are collected by full file name.
 */
#include "ModulesTest.h"

#include "ToneFile.h"

#include <QImage>

ModulesTest::ModulesTest()
    : DrillTest(0xA5, QStringLiteral("Упражнение урока")),
      m_speaker(played, [](const QFileInfo &file) { return file.fileName(); })
{
    // Columns are the sentence, its translation and an optional sound. The second sentence has
    // none, so lines with and without a sound are both present.
    course.writeFile("Disk1/Unit1/text.txt", "# the text\n"
                                             "My name is Tom.\tМеня зовут Том.\ta1.wav\n"
                                             "I have got a sister.\tУ меня есть сестра.\n"
                                             "My mother and father love me.\tМама и папа любят меня.\ta3.wav\n");
    // Here a transcription follows the word, and the picture column is filled for "father" alone.
    course.writeFile("Disk1/Unit1/words.txt", "mother\tˈmʌðə\tмама\tmother.wav\n"
                                              "father\tˈfɑːðə\tпапа\tfather.wav\tfather.png\n"
                                              "sister\tˈsɪstə\tсестра\tsister.wav\n");
    // Each sound named in the two lists gets a real file.
    for (const char *sound : {"a1.wav", "a3.wav", "mother.wav", "father.wav", "sister.wav"})
        writeToneWav(course.filePath(QStringLiteral("Disk1/Unit1/") + QLatin1String(sound)), 100);
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(course.filePath("Disk1/Unit1/father.png"));
}
