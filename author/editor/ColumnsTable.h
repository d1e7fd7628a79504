#pragma once

#include "EditedCourse.h"
#include "MaterialEditor.h"

#include <QSize>
#include <QStringList>

#include <utility>
#include <vector>

class KeyAnswersView;
class QLabel;
class QPlainTextEdit;
class QTableWidget;
class SoundBench;

// A material file in columns (a text by phrases, a vocabulary, sentences) as a table with a
// column for each of its format's columns, a row for each item and an empty row below them
// for the next. Sounds are heard and recorded from their cells, never named by hand;
// pictures are brought from a file or the clipboard. Cells copied from a spreadsheet are
// pasted in place, a CSV file is imported. With a key beside it (sentences to translate),
// each row's right answers are written below the table, one a line, with what they accept.
class ColumnsTable : public MaterialEditor {
    Q_OBJECT

public:
    struct Files {
        QString coursePath;
        FormatName format = FormatName::PhraseText;
        QString keyPath; // the key that answers the rows, if any
        QSize pictureSize{160, 160};
        bool translationsSpoken = false;
    };
    ColumnsTable(EditedCourse &course, Files files, SoundBench &sounds, QWidget *parent = nullptr);

    void reload() override;
    void showFaults(const std::vector<MaterialFault> &faults) override;
    bool reveal(const QString &coursePath, int line, int column) override;

    QTableWidget *table() const { return m_table; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Cell { Text, Sound, Picture };

    Cell cellOf(int column) const;
    MaterialDocument &document();
    MaterialDocument *key();
    int itemRows() const; // rows that hold items, not the empty one below them
    void fillRow(int row, const QStringList &columns);
    void takeTable();
    void keepEmptyRowBelow();
    void insertRow();
    void removeRow();
    void moveRow(int by);
    void pasteCells(const QString &text);
    void importFile();
    void takeKeys(const std::vector<std::pair<int, QStringList>> &keyed);
    int soundColumn() const;
    void playSound();
    void recordSound();
    void choosePicture();
    void pastePicture();
    void takePicture(const QImage &picture);
    QString soundHostPath(int row, int column) const;
    void showKeyOfRow();
    void takeKeyOfRow();
    void say(const QString &text);

    EditedCourse &m_course;
    Files m_files;
    SoundBench &m_sounds;
    const MaterialFormat &m_format;
    QTableWidget *m_table = nullptr;
    QLabel *m_status = nullptr;
    QPlainTextEdit *m_keyEdit = nullptr;
    KeyAnswersView *m_keyAnswers = nullptr;
    int m_keyColumn = -1;
    bool m_filling = false;
};
