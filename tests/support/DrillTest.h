#pragma once

#include "AudioServer.h"
#include "ScopedBackend.h"
#include "TemporaryCourse.h"
#include "U_DataBaseType.h"
#include "U_ReportDataType.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

// What the tests of one exercise module share: a temporary course folder, the progress
// record the shell hands over (before) and the one the module writes (record), and the
// module's exercise nodes, all with one title.
class DrillTest : public ::testing::Test {
protected:
    DrillTest(std::uint8_t recordFill, QString title);

    // The exercise node of `kind` with its material files, as the shell hands it over.
    TRecNode node(std::uint8_t kind, const QStringList &files) const;
    TRecNode node(std::uint8_t kind, std::initializer_list<const char *> files) const;

    // Every byte of the record but the result stays as the shell handed it over.
    void expectResult(std::uint8_t kind, std::int32_t mark = 0) const;
    void expectNoResult() const;

    TemporaryCourse course;
    TRecReport before;
    TRecReport record;

private:
    QString m_title;
};

// Instead of the speaker: every sound played is added to `played`, by the name `nameOf`
// gives its file.
class PlayedSounds {
public:
    PlayedSounds(QStringList &played, std::function<QString(const QFileInfo &)> nameOf);

private:
    platform::ScopedBackend<std::function<void(const QString &)>> m_speaker;
};
