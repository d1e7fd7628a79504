#pragma once

#include <QImage>
#include <QWidget>

struct WordCard;

// One word of the vocabulary as a card: the word in large letters, its transcription in
// square brackets and its Russian meaning, with its picture beside them when it has one.
// The card takes the keyboard focus where the content lets it, and shows it by its rim.
class WordCardView : public QWidget {
    Q_OBJECT

public:
    explicit WordCardView(QWidget *parent);

    // The card to show, or null for a blank card. The card must live as long as it is shown.
    void setCard(const WordCard *card);
    const WordCard *card() const { return m_card; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const WordCard *m_card = nullptr;
    QImage m_picture;
};
