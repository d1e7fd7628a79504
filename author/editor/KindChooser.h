#pragma once

#include "CourseDocument.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// Asks which kind of exercise to add: the kinds by their names, what the pupil does in the
// one chosen and its picture, the new exercise's title, and whether it takes the material of
// an earlier exercise of its section (its words, its text) or gets files of its own.
class KindChooser : public QDialog {
    Q_OBJECT

public:
    KindChooser(const std::vector<ExerciseEntry> &section, QWidget *parent = nullptr);

    std::uint8_t kind() const;
    QString variant() const;
    QString title() const;
    // The exercise of the section whose material the new one takes; none for new files.
    std::optional<int> sharing() const;

private:
    void showChosen();
    void offerMaterial();

    const std::vector<ExerciseEntry> &m_section;
    QComboBox *m_material = nullptr;

    QListWidget *m_kinds = nullptr;
    QLabel *m_about = nullptr;
    QLabel *m_picture = nullptr;
    QLineEdit *m_title = nullptr;
    bool m_titleTyped = false;
};
