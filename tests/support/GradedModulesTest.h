#pragma once

#include "DrillTest.h"

#include <QStringList>

// The fixture of the graded modules: the shuffles follow a fixed seed, the record comes
// over without a result, and the sounds played are noted by their base names.
class GradedModulesTest : public DrillTest {
protected:
    GradedModulesTest();
    ~GradedModulesTest() override;

    QStringList played;

private:
    PlayedSounds m_speaker;
};
