#pragma once

#include <QLabel>
#include <QStringList>

// What a key written in the compact form accepts: each answer it stands for, and how many,
// kept up to date as the key is typed. A pattern written wrong is said instead.
class KeyAnswersView : public QLabel {
    Q_OBJECT

public:
    explicit KeyAnswersView(QWidget *parent = nullptr);

    // The right answers of one item, each in the compact form.
    void showKey(const QStringList &patterns);
};
