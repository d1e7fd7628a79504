/*
 * Prepares the graded fixture: a fixed shuffle seed for the test's lifetime and a record marked as
 * not done.
 */
#include "GradedModulesTest.h"

#include "U_ReportDataType.h"

GradedModulesTest::GradedModulesTest()
    : DrillTest(0x5A, QStringLiteral("Упражнение с оценкой")),
      m_speaker(played, [](const QFileInfo &file) { return file.completeBaseName(); })
{
    qputenv("MIRVELL_SHUFFLE_SEED", "12345");
    before.KindRes = KindResNotDone;
    before.MarkRes = 0;
    // Copied again, because the base class made its copy before these two fields changed.
    record = before;
}

GradedModulesTest::~GradedModulesTest()
{
    qunsetenv("MIRVELL_SHUFFLE_SEED");
}
