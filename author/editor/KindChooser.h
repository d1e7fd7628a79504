#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;

// Asks which kind of exercise to add: the kinds by their names, what the pupil does in the
// one chosen and its picture, and the new exercise's title.
class KindChooser : public QDialog {
    Q_OBJECT

public:
    explicit KindChooser(QWidget *parent = nullptr);

    std::uint8_t kind() const;
    QString variant() const;
    QString title() const;

private:
    void showChosen();

    QListWidget *m_kinds = nullptr;
    QLabel *m_about = nullptr;
    QLabel *m_picture = nullptr;
    QLineEdit *m_title = nullptr;
    bool m_titleTyped = false;
};
