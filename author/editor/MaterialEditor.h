#pragma once

#include "MaterialFaults.h"

#include <QString>
#include <QWidget>

#include <functional>

// The editor of an exercise's material file, or of two files that belong together (sentences
// and their key, a text and the answers of its gaps), generated from the file's format.
// It edits the editor's documents of the files; their faults, found by the course's own
// check, are marked where they stand.
class MaterialEditor : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows what the documents hold now.
    virtual void reload() = 0;
    // Marks the faults that stand in its files (and unmarks the rest).
    virtual void showFaults(const std::vector<MaterialFault> &faults) = 0;
    // Puts the cursor on what stands at `line` (from 1) of file `coursePath`; false when
    // that is none of its files.
    virtual bool reveal(const QString &coursePath, int line, int column) = 0;

signals:
    // A document was changed by the author.
    void edited();
};

// Whether a fault names the file at `coursePath` (letter case and slashes aside).
bool faultIn(const MaterialFault &fault, const QString &coursePath);

class QAbstractItemView;
class QKeySequence;
class QPushButton;

// A button of a form that does what its keys do while the keyboard is in `scope` (a table,
// a tree): the keys are in its tooltip.
QPushButton *formButton(QWidget *owner, QWidget *scope, const QString &text, const QKeySequence &keys,
                        const std::function<void()> &action);

// Whether the author is typing into an item of the view: a change of that item's data
// would put the editor back to what the item held, losing what was typed.
bool isEditingIn(const QAbstractItemView *view);
