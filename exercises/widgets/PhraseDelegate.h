#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws a phrase of the text: its number, the English phrase in large letters and, when
// it is open, its Russian translation below; the current phrase on a light background,
// the one that sounds with a sun-coloured mark. Each phrase is as tall as its wrapped lines.
class PhraseDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        TranslationRole = Qt::UserRole,  // QString
        TranslationShownRole,            // bool
        SoundingRole,                    // bool
    };

    explicit PhraseDelegate(QAbstractItemView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Tells the view that a phrase changed its height (a translation opened or closed).
    void heightChanged(const QModelIndex &index);

private:
    struct Boxes {
        QRect number;
        QRect english;
        QRect russian;
        int height = 0;
    };
    Boxes layout(const QModelIndex &index, int width) const;

    QAbstractItemView *m_view;
};
