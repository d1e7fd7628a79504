#pragma once

#include "EditedCourse.h"
#include "MaterialEditor.h"

#include <QSize>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// Questions with their options as a tree: each question with its options under it, a tick
// for each right one and, where the exercise shows them, a picture. Written out as the
// course's lines of "?", "+" and "-".
class QuestionsEditor : public MaterialEditor {
    Q_OBJECT

public:
    QuestionsEditor(EditedCourse &course, QString coursePath, bool pictures, QSize pictureSize, QWidget *parent = nullptr);

    void reload() override;
    void showFaults(const std::vector<MaterialFault> &faults) override;
    bool reveal(const QString &coursePath, int line, int column) override;

    QTreeWidget *tree() const { return m_tree; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MaterialDocument &document();
    QTreeWidgetItem *nodeOfItem(int item) const;
    void takeTree();
    void addQuestion();
    void addOption();
    void removeNode();
    void moveNode(int by);
    void choosePicture();
    void pastePicture();
    void takePicture(const QImage &picture);

    EditedCourse &m_course;
    QString m_coursePath;
    bool m_pictures;
    QSize m_pictureSize;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_status = nullptr;
    bool m_filling = false;
};
