#pragma once

#include <QTemporaryDir>

// A temporary course folder, made the current directory, holding the menu's pictures.
class BenchCourse {
public:
    BenchCourse();
    ~BenchCourse();

private:
    QTemporaryDir m_folder;
    QString m_previous;
};
