#pragma once

#include "DrillTest.h"

#include <QStringList>

// The fixture of the reading and listening modules: a lesson under Disk1/Unit1 with a text
// (text.txt) and a vocabulary (words.txt), their sounds and one word's picture; the sounds
// played are noted by their file names.
class ModulesTest : public DrillTest {
protected:
    ModulesTest();

    QStringList played;

private:
    PlayedSounds m_speaker;
};
