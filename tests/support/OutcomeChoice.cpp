/*
 * Shows an exercise's material files and a radio button for each way it may end, then reports the
 * checked one as the result. The constructor lists the files and lets addOutcome fill m_choices in
 * display order; result() later searches that list. A percentage is the special case, as its mark
 * is read from the spin box when the result is asked for. outcomeChoiceModule wraps the widget in
 * a module description that builds it on demand.
 */
#include "OutcomeChoice.h"

#include "ExerciseStyle.h"
#include "FileSearch.h"

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString materialLine(const QString &name)
{
    // A missing file is marked in the list and does not stop the exercise.
    const bool present = platform::findFile(name).has_value();
    return (present ? QStringLiteral("• ") : QStringLiteral("• (нет файла) ")) + name;
}

} // namespace

OutcomeChoice::OutcomeChoice(const DrillContext &context, const QString &role, const std::vector<DrillOutcome> &outcomes)
    : ExerciseContent(context.contentArea), m_role(role)
{
    setFont(exerciseStyle::textFont(16));
    setStyleSheet(QStringLiteral("color: %1;").arg(exerciseStyle::ink().name()));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("%1. Папка: %2").arg(role, context.folder), this);
    heading->setFont(exerciseStyle::textFont(18, true));
    heading->setWordWrap(true);
    layout->addWidget(heading);

    QStringList materials;
    for (int field = 1; field <= 6; ++field) {
        // Fields are numbered from 1, and those without a name are left out of the list.
        if (const QString name = context.materialFile(field); !name.isEmpty())
            materials << materialLine(name);
    }
    auto *files = new QLabel(materials.isEmpty() ? QStringLiteral("Материалы не указаны.")
                                                 : QStringLiteral("Материалы:\n") + materials.join(u'\n'),
                             this);
    files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(files);

    for (DrillOutcome outcome : outcomes)
        addOutcome(outcome, layout);
    layout->addStretch();
    // Checking the first choice gives result() a value from the start. With no outcomes nothing is
    // checked, and result() stays empty.
    if (!m_choices.empty()) {
        m_choices.front().button->setChecked(true);
        setFocusProxy(m_choices.front().button);
    }
}

void OutcomeChoice::addOutcome(DrillOutcome outcome, QVBoxLayout *layout)
{
    const auto add = [&](const QString &text, DrillResult result) {
        // Radio buttons with the same parent exclude each other, so checking one unchecks the
        // rest, across different outcomes too.
        auto *button = new QRadioButton(text, this);
        layout->addWidget(button);
        m_choices.push_back({button, result});
        return button;
    };
    switch (outcome) {
    case DrillOutcome::Viewed:
        add(QStringLiteral("Материал просмотрен"), {KindResViewed, 0});
        break;
    case DrillOutcome::InstructionOnly:
        add(QStringLiteral("Просмотрена только инструкция"), {KindResInstructionOnly, 0});
        break;
    case DrillOutcome::PassFail:
        // Both choices record the same kind; the mark tells them apart, 1 for a pass and 0 for a
        // fail.
        add(QStringLiteral("Зачет"), {KindResPassFail, 1});
        add(QStringLiteral("Незачет"), {KindResPassFail, 0});
        break;
    case DrillOutcome::Percentage: {
        auto *row = new QHBoxLayout;
        // Parented to this widget like the others, so it joins the same exclusive group although
        // it sits in a row of its own.
        m_percentageChoice = new QRadioButton(QStringLiteral("Оценка, %:"), this);
        m_percentage = new QSpinBox(this);
        // The range comes before the value: a spin box stops at 99 by default and would cut 100
        // down.
        m_percentage->setRange(0, 100);
        m_percentage->setValue(100);
        row->addWidget(m_percentageChoice);
        row->addWidget(m_percentage);
        row->addStretch();
        layout->addLayout(row);
        // The kind and mark stored here are placeholders that result() replaces.
        m_choices.push_back({m_percentageChoice, {KindResPercentPassed, 0}});
        break;
    }
    }
}

QString OutcomeChoice::task() const
{
    return QStringLiteral("Выберите, чем закончилось упражнение.");
}

QString OutcomeChoice::help() const
{
    return QStringLiteral("Это упражнение появится в следующей версии курса.\n"
                          "Пока выберите результат сами и нажмите «Далее» или «В меню».");
}

std::optional<DrillResult> OutcomeChoice::result() const
{
    for (const Choice &choice : m_choices) {
        if (!choice.button->isChecked())
            continue;
        // For fixed outcomes the stored result is final. While no percentage is offered,
        // m_percentageChoice is null and matches no button.
        if (choice.button != m_percentageChoice)
            return choice.result;
        const int mark = m_percentage->value();
        // The mark decides the kind: 60 is recorded as passed with 60, 59 as failed with 59.
        return DrillResult{mark >= PassingPercentage ? KindResPercentPassed : KindResPercentFailed, mark};
    }
    return std::nullopt;
}

DrillModule outcomeChoiceModule(const QString &name, const QString &role, std::vector<DrillOutcome> outcomes,
                                bool recordsThePupil)
{
    DrillModule module;
    module.name = name;
    module.recordsThePupil = recordsThePupil;
    // Captures copies, because build runs after this function has returned and its parameters are
    // gone.
    module.build = [role, outcomes](const DrillContext &context) -> common::Expected<ExerciseContent *> {
        return static_cast<ExerciseContent *>(new OutcomeChoice(context, role, outcomes));
    };
    return module;
}
