/*
 * Builds the exercise dialog and turns the pupil's choice into a Result. The constructor lays out
 * the title, materials and buttons, and addOutcomes() fills m_choices with one entry per radio
 * button. Either push button calls finish(), which reads the checked entry, stores m_result and
 * closes the dialog. Closing it any other way leaves m_result empty, which runDrill takes as no
 * attempt.
 */
#include "DrillWindow.h"

#include "Cp1251.h"
#include "FileSearch.h"
#include "ShortStringText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString materialLine(const ShortString &field)
{
    const QString name = platform::textOf(field);
    // A file that is not found is still listed, with a mark before its name, so the exercise can
    // be opened without it.
    const bool present = platform::findFile(name).has_value();
    return (present ? QStringLiteral("• ") : QStringLiteral("• (нет файла) ")) + name;
}

} // namespace

DrillWindow::DrillWindow(const DrillModule &module, const TRecNode &node, const QString &folder, QWidget *owner)
    : QDialog(owner)
{
    setWindowTitle(module.role);
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    auto *title = new QLabel(platform::textOf(node.Title), this);
    QFont titleFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold);
    title->setFont(titleFont);
    title->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("%1. Папка: %2").arg(module.role, folder), this));

    QStringList materials;
    for (const ShortString *field : {&node.FileName1, &node.FileName2, &node.FileName3, &node.FileName4,
                                     &node.FileName5, &node.FileName6}) {
        // A ShortString of length 0 is an unused slot; gaps are skipped, so names in slots 1 and 3
        // give two adjacent lines.
        if (field->length != 0)
            materials << materialLine(*field);
    }
    auto *files = new QLabel(materials.isEmpty() ? QStringLiteral("Материалы не указаны.")
                                                 : QStringLiteral("Материалы:\n") + materials.join(u'\n'),
                             this);
    files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(files);

    addOutcomes(module, layout);

    auto *next = new QPushButton(QStringLiteral("Следующее упражнение"), this);
    auto *menu = new QPushButton(QStringLiteral("В меню"), this);
    connect(next, &QPushButton::clicked, this, [this] { finish(ContinueWithNextExercise); });
    connect(menu, &QPushButton::clicked, this, [this] { finish(BackToTheMenu); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(menu);
    layout->addLayout(buttons);
    // Enter finishes with the next exercise, not with the menu.
    next->setDefault(true);
    resize(480, sizeHint().height());
}

void DrillWindow::addOutcomes(const DrillModule &module, QVBoxLayout *layout)
{
    auto add = [&](const QString &text, std::uint8_t kind, std::int32_t mark) {
        // Every radio button has the dialog as parent, so Qt keeps them mutually exclusive,
        // including the percentage button in its nested row.
        auto *button = new QRadioButton(text, this);
        layout->addWidget(button);
        m_choices.push_back({button, kind, mark});
        return button;
    };
    for (DrillOutcome outcome : module.outcomes) {
        switch (outcome) {
        case DrillOutcome::Viewed:
            add(QStringLiteral("Материал просмотрен"), KindResViewed, 0);
            break;
        case DrillOutcome::InstructionOnly:
            add(QStringLiteral("Просмотрена только инструкция"), KindResInstructionOnly, 0);
            break;
        case DrillOutcome::PassFail:
            add(QStringLiteral("Зачет"), KindResPassFail, 1);
            add(QStringLiteral("Незачет"), KindResPassFail, 0);
            break;
        case DrillOutcome::Percentage: {
            auto *row = new QHBoxLayout;
            m_percentageChoice = new QRadioButton(QStringLiteral("Оценка, %:"), this);
            m_percentage = new QSpinBox(this);
            m_percentage->setRange(0, 100);
            m_percentage->setValue(100);
            row->addWidget(m_percentageChoice);
            row->addWidget(m_percentage);
            row->addStretch();
            layout->addLayout(row);
            // The kind and mark here are placeholders: finish() replaces both from the spin box
            // when this button is checked.
            m_choices.push_back({m_percentageChoice, KindResPercentPassed, 0});
            break;
        }
        }
    }
    // Preselects the first outcome the module lists, so the order of that list decides the
    // default.
    if (!m_choices.empty())
        m_choices.front().button->setChecked(true);
}

void DrillWindow::finish(std::int32_t continueCode)
{
    // With no choices offered, the result keeps kind 0 and mark 0 and carries only the continue
    // code.
    Result result;
    result.continueCode = continueCode;
    for (const Choice &choice : m_choices) {
        if (!choice.button->isChecked())
            continue;
        result.kind = choice.kind;
        result.mark = choice.mark;
        if (choice.button == m_percentageChoice) {
            result.mark = m_percentage->value();
            // The threshold itself passes: 60 gives KindResPercentPassed, 59 gives
            // KindResPercentFailed.
            result.kind = result.mark >= PassingPercentage ? KindResPercentPassed : KindResPercentFailed;
        }
    }
    // Must be set before the dialog closes, since runDrill reads it as soon as exec() returns.
    m_result = result;
    accept();
}
