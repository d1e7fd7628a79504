#include "CheckResults.h"

#include "ExerciseStyle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace {

constexpr int SoundRole = Qt::UserRole + 1;

QColor rightColour()
{
    return QColor(0x2E, 0x7D, 0x32);
}

QColor wrongColour()
{
    return QColor(0xC6, 0x28, 0x28);
}

// A round badge with a tick or a cross, drawn rather than taken from a font, which may
// lack the signs.
QIcon badge(bool right)
{
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(right ? rightColour() : wrongColour());
    painter.drawEllipse(QRectF(1, 1, 26, 26));
    painter.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath sign;
    if (right) {
        sign.moveTo(8, 14.5);
        sign.lineTo(12.5, 19);
        sign.lineTo(20, 9.5);
    } else {
        sign.moveTo(9, 9);
        sign.lineTo(19, 19);
        sign.moveTo(19, 9);
        sign.lineTo(9, 19);
    }
    painter.drawPath(sign);
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected); // not tinted on the current row
    return icon;
}

// The current row keeps its green or red letters on its light background.
class ResultDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->palette.setBrush(QPalette::HighlightedText, option->palette.brush(QPalette::Text));
    }
};

QString itemText(int number, const CheckedItem &item)
{
    QString text = QStringLiteral("%1. %2").arg(number).arg(item.question);
    const QString answer = item.answer.trimmed().isEmpty() ? QStringLiteral("(нет ответа)") : item.answer;
    text += QStringLiteral("\nВаш ответ: %1").arg(answer);
    if (!item.right)
        text += QStringLiteral("\nВерно: %1").arg(item.rightAnswer);
    return text;
}

} // namespace

CheckResults::CheckResults(const std::vector<CheckedItem> &items, QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("CheckResults"));
    setFont(exerciseStyle::textFont(16));
    setFrameShape(QFrame::NoFrame);
    setWordWrap(true);
    setIconSize(QSize(28, 28));
    setSpacing(3);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new ResultDelegate(this));
    setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"
                                 "QListWidget::item { border-radius: 8px; padding: 4px; }"
                                 "QListWidget::item:selected { background: %1; }"
                                 "QListWidget:focus { outline: none; }")
                      .arg(exerciseStyle::highlight().name()));
    int number = 0;
    for (const CheckedItem &item : items) {
        auto *row = new QListWidgetItem(badge(item.right), itemText(++number, item), this);
        row->setForeground(item.right ? rightColour() : wrongColour());
        row->setData(SoundRole, item.soundPath);
        if (!item.soundPath.isEmpty())
            row->setToolTip(QStringLiteral("Нажмите, чтобы послушать"));
    }
    setCurrentRow(0);
    connect(this, &QListWidget::itemClicked, this, &CheckResults::play);
}

void CheckResults::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentItem()) {
        play(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CheckResults::play(QListWidgetItem *item)
{
    const QString sound = item ? item->data(SoundRole).toString() : QString();
    if (!sound.isEmpty())
        emit playRequested(sound);
}
