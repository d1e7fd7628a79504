// What an exercise kind (or a variant of one) needs besides its module and its row of the
// table of exercise kinds: an exercise of it in the sample course, a row in the README's
// table of material, a description of its material and its name for authors. Every kind of the table has them;
// a kind made up for the test is told all three that it misses.

#include "KindTitles.h"
#include "MaterialDescription.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct KindToCheck {
    int kind = 0;
    QString variant; // empty for the kind's own exercise
    Material material = Material::Instruction;
};

QByteArray readSource(const QString &path)
{
    QFile file(QStringLiteral(MIRVELL_SOURCE_DIR "/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

// The first cells of the README's table of material: "8, 10, 12", "14, `dictation`".
QStringList materialTableKinds(const QString &readme)
{
    QStringList cells;
    bool inTable = false;
    for (const QString &line : readme.split(u'\n')) {
        if (line.startsWith(QStringLiteral("| kind | module | `files` |"))) {
            inTable = true;
            continue;
        }
        if (inTable && !line.startsWith(u'|'))
            break;
        if (inTable && !line.startsWith(QStringLiteral("|---")))
            cells << line.section(u'|', 1, 1).trimmed();
    }
    return cells;
}

// What the kind still misses, in the words of a checklist.
QStringList stillMissing(const KindToCheck &kind, const QJsonObject &sampleCourse, const QStringList &readmeKinds)
{
    QStringList missing;
    bool inSample = false;
    for (const QJsonValue section : sampleCourse[QStringLiteral("sections")].toArray()) {
        for (const QJsonValue exercise : section[QStringLiteral("exercises")].toArray()) {
            inSample = inSample
                       || (exercise[QStringLiteral("kind")].toInt() == kind.kind
                           && exercise[QStringLiteral("variant")].toString() == kind.variant);
        }
    }
    if (!inSample)
        missing << QStringLiteral("no exercise of it in sample/InitDB.inr");
    const bool inReadme = std::any_of(readmeKinds.begin(), readmeKinds.end(), [&](const QString &cell) {
        const QStringList named = cell.split(QStringLiteral(", "));
        const bool variantNamed = kind.variant.isEmpty() ? !cell.contains(u'`')
                                                         : named.contains(QStringLiteral("`%1`").arg(kind.variant));
        return named.contains(QString::number(kind.kind)) && variantNamed;
    });
    if (!inReadme)
        missing << QStringLiteral("no row in the README's table of material");
    if (!findMaterialDescription(kind.material))
        missing << QStringLiteral("no description of its material in exercises/material");
    const QByteArray variant = kind.variant.toLatin1();
    if (!kindTitle(static_cast<std::uint8_t>(kind.kind), std::string_view(variant.constData(), std::size_t(variant.size()))))
        missing << QStringLiteral("no name for authors in exercises/material/KindTitles.cpp");
    return missing;
}

class KindsComplete : public ::testing::Test {
protected:
    const QJsonObject sampleCourse = QJsonDocument::fromJson(readSource(QStringLiteral("sample/InitDB.inr"))).object();
    const QStringList readmeKinds = materialTableKinds(QString::fromUtf8(readSource(QStringLiteral("README.md"))));
};

TEST_F(KindsComplete, EveryKindAndVariantHasItsSampleItsReadmeRowAndItsMaterial)
{
    ASSERT_FALSE(readmeKinds.isEmpty()) << "the README's table of material was not found";
    std::vector<KindToCheck> kinds;
    for (const ExerciseKind &row : ExerciseKinds)
        kinds.push_back({row.kind, {}, row.material});
    for (const ExerciseVariant &variant : ExerciseVariants)
        kinds.push_back({variant.kind, QString::fromLatin1(variant.name.data(), qsizetype(variant.name.size())),
                         variant.material});
    for (const KindToCheck &kind : kinds) {
        EXPECT_EQ(stillMissing(kind, sampleCourse, readmeKinds), QStringList())
            << "kind " << kind.kind << " " << kind.variant.toStdString();
    }
}

TEST_F(KindsComplete, AKindMadeUpForTheTestIsToldWhatItMisses)
{
    const KindToCheck scratch{LastExerciseKind + 1, {}, static_cast<Material>(255)};
    EXPECT_EQ(stillMissing(scratch, sampleCourse, readmeKinds),
              (QStringList{QStringLiteral("no exercise of it in sample/InitDB.inr"),
                           QStringLiteral("no row in the README's table of material"),
                           QStringLiteral("no description of its material in exercises/material"),
                           QStringLiteral("no name for authors in exercises/material/KindTitles.cpp")}));
    const KindToCheck scratchVariant{14, QStringLiteral("spelling"), Material::Translation};
    EXPECT_EQ(stillMissing(scratchVariant, sampleCourse, readmeKinds),
              (QStringList{QStringLiteral("no exercise of it in sample/InitDB.inr"),
                           QStringLiteral("no row in the README's table of material"),
                           QStringLiteral("no name for authors in exercises/material/KindTitles.cpp")}));
}

} // namespace
