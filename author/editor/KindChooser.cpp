/*
 * Builds a dialog that picks an exercise kind and variant, a title and the material to use. Each
 * row of the list carries its kind and variant as item data, and the getters read the current row.
 * A change of row therefore drives the rest: showChosen() fills the material box, the description,
 * the picture and, until the author types one, the title. The section is kept by reference and
 * must outlive the dialog.
 */
#include "KindChooser.h"

#include "EditedCourse.h"
#include "ExerciseKinds.h"
#include "KindPicture.h"
#include "KindTitles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

KindChooser::KindChooser(const std::vector<ExerciseEntry> &section, QWidget *parent) : QDialog(parent), m_section(section)
{
    setWindowTitle(QStringLiteral("Новое упражнение"));
    m_kinds = new QListWidget(this);
    m_kinds->setIconSize(QSize(32, 32));
    // The row's data is what kind() and variant() read later. The number is padded to two digits
    // in the icon's name: kind 7 looks for BitMap/07.bmp.
    const auto offer = [this](std::uint8_t kind, std::string_view variant) {
        const KindTitle *title = kindTitle(kind, variant);
        auto *item = new QListWidgetItem(QIcon(QStringLiteral("BitMap/%1.bmp").arg(kind, 2, 10, QLatin1Char('0'))),
                                         title ? title->name : QString::number(kind), m_kinds);
        item->setData(Qt::UserRole, int{kind});
        item->setData(Qt::UserRole + 1, QString::fromLatin1(variant.data(), qsizetype(variant.size())));
    };
    for (const ExerciseKind &row : ExerciseKinds) {
        offer(row.kind, {});
        for (const ExerciseVariant &variant : ExerciseVariants) {
            if (variant.kind == row.kind)
                offer(row.kind, variant.name);
        }
    }
    m_about = new QLabel(this);
    m_about->setWordWrap(true);
    m_about->setMinimumWidth(260);
    m_picture = new QLabel(this);
    m_picture->setFixedSize(240, 180);
    m_picture->setScaledContents(true);
    m_title = new QLineEdit(this);
    m_material = new QComboBox(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Добавить"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    auto *side = new QVBoxLayout;
    side->addWidget(m_picture);
    side->addWidget(m_about);
    side->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(m_kinds, 1);
    top->addLayout(side);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Название упражнения:"), m_title);
    form->addRow(QStringLiteral("&Материал:"), m_material);
    auto *layout = new QVBoxLayout(this);
    auto *kindsLabel = new QLabel(QStringLiteral("&Вид упражнения:"), this);
    kindsLabel->setBuddy(m_kinds);
    layout->addWidget(kindsLabel);
    layout->addLayout(top, 1);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(m_kinds, &QListWidget::currentRowChanged, this, &KindChooser::showChosen);
    connect(m_kinds, &QListWidget::itemActivated, this, &QDialog::accept);
    // textEdited fires for the author's typing but not for setText(), so the titles filled in by
    // showChosen() do not count as typed.
    connect(m_title, &QLineEdit::textEdited, this, [this] { m_titleTyped = true; });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes after the connections, because this first change of row runs showChosen() and fills
    // the rest of the dialog.
    m_kinds->setCurrentRow(0);
    m_kinds->setFocus();
}

// New files, or the material of an earlier exercise of the section that the kind can use;
// an exercise on the pupil's recording is offered the one it builds on first.
void KindChooser::offerMaterial()
{
    m_material->clear();
    // The data is the index in the section, from 0, and -1 stands for new files; sharing() turns
    // that into no value.
    m_material->addItem(QStringLiteral("свой, новый"), -1);
    const auto plan = exerciseKind(kind());
    for (int i = static_cast<int>(m_section.size()) - 1; i >= 0; --i) {
        const ExerciseEntry &earlier = m_section[static_cast<std::size_t>(i)];
        if (!EditedCourse::canShareMaterial(earlier, kind(), variant()))
            continue;
        const QString offered = QStringLiteral("как в упражнении %1. %2").arg(i + 1).arg(earlier.title);
        // Without the clamp the cast would wrap round, making 257 pass for kind 1.
        const auto earlierPlan = exerciseKind(static_cast<std::uint8_t>(std::clamp(earlier.kind, 0, 255)));
        const bool recordedThere = plan && plan->earlier != EarlierRecording::None && earlierPlan && earlierPlan->recordsThePupil;
        // The count is 1 only while the entry for new files stands alone. If the kind builds on a
        // recording and the nearest exercise that can share recorded the pupil, that one goes
        // above the entry and is preselected, since index 0 is chosen at the end; the others
        // follow below, latest first.
        if (recordedThere && m_material->count() == 1)
            m_material->insertItem(0, offered, i);
        else
            m_material->addItem(offered, i);
    }
    m_material->setCurrentIndex(0);
}

void KindChooser::showChosen()
{
    offerMaterial();
    const KindTitle *title = kindTitle(kind(), variant().toStdString());
    m_about->setText(title ? title->pupilDoes : QString());
    m_picture->setPixmap(kindWindowPicture(kind(), variant()));
    if (!m_titleTyped && title)
        m_title->setText(title->name);
}

std::uint8_t KindChooser::kind() const
{
    const QListWidgetItem *item = m_kinds->currentItem();
    // Kind 1 is the answer while no row is current.
    return item ? static_cast<std::uint8_t>(item->data(Qt::UserRole).toInt()) : 1;
}

QString KindChooser::variant() const
{
    const QListWidgetItem *item = m_kinds->currentItem();
    return item ? item->data(Qt::UserRole + 1).toString() : QString();
}

std::optional<int> KindChooser::sharing() const
{
    const int chosen = m_material->currentData().toInt();
    return chosen >= 0 ? std::optional<int>(chosen) : std::nullopt;
}

QString KindChooser::title() const
{
    return m_title->text().trimmed();
}
