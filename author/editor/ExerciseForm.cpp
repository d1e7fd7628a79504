/*
 * Shows one exercise of the course as a form and writes each change straight into the course it
 * was given. The exercise is known by two indexes and looked up afresh when needed, so
 * showExercise has to come before the handlers can work. It fills the fixed fields with their
 * handlers held off, builds settings and editors from the description of the kind's material, then
 * checks that material. A new kind or disk builds the material part again, while an edit inside it
 * only starts a short timer that ends in a check.
 */
#include "ExerciseForm.h"

#include "ColumnsTable.h"
#include "CourseTextField.h"
#include "ExerciseKinds.h"
#include "GapTextEditor.h"
#include "KindPicture.h"
#include "KindTitles.h"
#include "MaterialDescription.h"
#include "ParagraphsEditor.h"
#include "QuestionsEditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The kinds as the list offers them: each kind, then its variants.
struct OfferedKind {
    std::uint8_t kind;
    QString variant;
};

std::vector<OfferedKind> offeredKinds()
{
    std::vector<OfferedKind> kinds;
    for (const ExerciseKind &row : ExerciseKinds) {
        // An empty variant stands for the kind itself, so each kind can be chosen without one.
        kinds.push_back({row.kind, {}});
        for (const ExerciseVariant &variant : ExerciseVariants) {
            if (variant.kind == row.kind)
                kinds.push_back({row.kind, QString::fromLatin1(variant.name.data(), qsizetype(variant.name.size()))});
        }
    }
    return kinds;
}

const MaterialDescription *descriptionOf(const ExerciseEntry &exercise)
{
    // The entry keeps its kind as an int. A plain cast would turn 300 into 44, which is another
    // kind's number; clamping gives 255 instead. The result may be null, which the callers check.
    return exerciseMaterialDescription(static_cast<std::uint8_t>(std::clamp(exercise.kind, 0, 255)),
                                       exercise.variant.toStdString());
}

QString fileTitle(const MaterialFileRole &role)
{
    QString what = materialFormat(role.format).title;
    // Needs a format title that is not empty, since its first letter is replaced in place.
    what[0] = what[0].toUpper();
    return what;
}

} // namespace

ExerciseForm::ExerciseForm(EditedCourse &course, SoundBench &sounds, QWidget *parent)
    : QWidget(parent), m_course(course), m_sounds(sounds)
{
    m_title = new CourseTextField(this);
    m_title->setAccessibleName(QStringLiteral("название упражнения"));
    m_titleProblem = new QLabel(this);
    m_titleProblem->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_titleProblem->setWordWrap(true);
    m_kind = new QComboBox(this);
    for (const OfferedKind &offered : offeredKinds()) {
        const KindTitle *title = kindTitle(offered.kind, offered.variant.toStdString());
        // The pair of kind and variant is the item's identity: showExercise finds the item by it
        // and takeKind reads it back. A kind without a title is listed by its number.
        m_kind->addItem(title ? title->name : QString::number(offered.kind),
                        QVariantList{int{offered.kind}, offered.variant});
    }
    m_kindAbout = new QLabel(this);
    m_kindAbout->setWordWrap(true);
    m_kindPicture = new QLabel(this);
    m_kindPicture->setFixedSize(160, 120);
    m_kindPicture->setScaledContents(true);
    m_disk = new QSpinBox(this);
    m_disk->setRange(1, 99);
    m_folder = new QLabel(this);
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reference = new QSpinBox(this);
    m_reference->setRange(1, 999);
    m_referenceLabel = new QLabel(QStringLiteral("&Запись из упражнения №"), this);
    m_referenceLabel->setBuddy(m_reference);
    auto *tryIt = new QPushButton(QStringLiteral("Попробовать (F5)"), this);
    tryIt->setToolTip(QStringLiteral("Сохранить курс и открыть упражнение так, как его видит ученик"));
    connect(tryIt, &QPushButton::clicked, this, &ExerciseForm::tryAsked);

    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(m_kind, 1);
    kindRow->addWidget(tryIt);
    auto *about = new QHBoxLayout;
    about->addWidget(m_kindPicture);
    about->addWidget(m_kindAbout, 1);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Название:"), m_title);
    form->addRow(QString(), m_titleProblem);
    auto *kindLabel = new QLabel(QStringLiteral("&Вид упражнения:"), this);
    kindLabel->setBuddy(m_kind);
    form->addRow(kindLabel, kindRow);
    form->addRow(QString(), about);
    form->addRow(QStringLiteral("&Диск:"), m_disk);
    form->addRow(QStringLiteral("Папка на диске:"), m_folder);
    form->addRow(m_referenceLabel, m_reference);

    m_settings = new QWidget(this);
    m_settingsLayout = new QFormLayout(m_settings);
    m_settingsLayout->setContentsMargins(0, 0, 0, 0);
    m_material = new QWidget(this);
    m_materialLayout = new QVBoxLayout(m_material);
    m_materialLayout->setContentsMargins(0, 0, 0, 0);
    m_faults = new QLabel(this);
    m_faults->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_settings);
    layout->addWidget(m_material, 1);
    layout->addWidget(m_faults);

    m_recheckSoon = new QTimer(this);
    m_recheckSoon->setSingleShot(true);
    // Each start() begins the wait again, so a run of keystrokes leads to one check, 150 ms after
    // the last of them.
    m_recheckSoon->setInterval(150);
    connect(m_recheckSoon, &QTimer::timeout, this, &ExerciseForm::recheck);

    // textEdited and activated come only from the author's own action, but valueChanged also comes
    // from setValue, which is why the handlers look at m_filling.
    connect(m_title, &QLineEdit::textEdited, this, &ExerciseForm::takeTitle);
    connect(m_title, &CourseTextField::problemChanged, m_titleProblem, &QLabel::setText);
    connect(m_kind, &QComboBox::activated, this, &ExerciseForm::takeKind);
    connect(m_disk, &QSpinBox::valueChanged, this, &ExerciseForm::takeDisk);
    connect(m_reference, &QSpinBox::valueChanged, this, &ExerciseForm::takeReference);
}

ExerciseEntry &ExerciseForm::entry()
{
    // The indexes have to fit the course as it is now: at() throws for a section or exercise that
    // is not there, also for a negative index, which becomes a huge one. The reference should not
    // be kept over a change to the lists, as that can move the entries.
    return m_course.course().sections.at(static_cast<std::size_t>(m_section)).exercises.at(static_cast<std::size_t>(m_exercise));
}

void ExerciseForm::showExercise(int section, int exercise)
{
    m_section = section;
    m_exercise = exercise;
    // Holds off the handlers while the fields are set. Otherwise showing an exercise would count
    // as an edit, and a value outside a field's range would be written back changed: a disk of 0
    // shows as 1 and would become 1 in the course.
    m_filling = true;
    const ExerciseEntry &shown = entry();
    m_title->setText(shown.title);
    const int kindIndex = m_kind->findData(QVariantList{shown.kind, shown.variant});
    // A kind and variant not in the list give -1, which leaves the box with no choice instead of a
    // wrong one.
    m_kind->setCurrentIndex(kindIndex);
    m_disk->setValue(shown.disk);
    m_folder->setText(shown.folder);
    const auto plan = exerciseKind(static_cast<std::uint8_t>(std::clamp(shown.kind, 0, 255)));
    // The number of an earlier exercise is offered only for kinds that build on an earlier
    // recording; an unknown kind hides it too.
    const bool builtOnEarlier = plan && plan->earlier != EarlierRecording::None;
    m_reference->setVisible(builtOnEarlier);
    m_referenceLabel->setVisible(builtOnEarlier);
    m_reference->setValue(shown.reference.value_or(1));
    m_filling = false;
    showKindAbout();
    // The editors have to exist before the check, because recheck hands them the faults it finds.
    buildMaterial();
    recheck();
}

void ExerciseForm::focusTitle()
{
    m_title->setFocus();
    m_title->selectAll();
}

void ExerciseForm::focusMaterial()
{
    // The editors stand in the order they were placed, so the front one is in the box whose
    // caption names Ctrl+M. An exercise with no editor leaves the focus where it was.
    if (!m_editors.empty())
        m_editors.front()->setFocus(Qt::ShortcutFocusReason);
}

void ExerciseForm::showKindAbout()
{
    const ExerciseEntry &shown = entry();
    const KindTitle *title = kindTitle(static_cast<std::uint8_t>(std::clamp(shown.kind, 0, 255)), shown.variant.toStdString());
    m_kindAbout->setText(title ? title->pupilDoes : QStringLiteral("Такого вида упражнения в курсе нет."));
    m_kindPicture->setPixmap(kindWindowPicture(static_cast<std::uint8_t>(std::clamp(shown.kind, 0, 255)), shown.variant));
}

void ExerciseForm::buildMaterial()
{
    // The material part is rebuilt from nothing. The old editors leave the list at once, so that
    // recheck and reveal no longer reach them, though the widgets themselves live until the event
    // loop deletes them.
    for (MaterialEditor *editor : m_editors)
        editor->deleteLater();
    m_editors.clear();
    while (QLayoutItem *item = m_materialLayout->takeAt(0)) {
        if (QWidget *shown = item->widget()) {
            // Deletion comes later, so without hiding, the old box would stay visible among the
            // new ones for a while. The layout item is a separate object that takeAt hands over,
            // hence the delete below.
            shown->hide();
            shown->deleteLater();
        }
        delete item;
    }
    while (m_settingsLayout->rowCount() > 0)
        m_settingsLayout->removeRow(0);

    ExerciseEntry &shown = entry();
    const MaterialDescription *description = descriptionOf(shown);
    // A kind with no description ends here with the material part empty.
    if (!description)
        return;
    const auto pathOf = [&](int field) { return m_course.materialPath(shown, field); };
    const auto place = [&](const QString &title, const QString &file, MaterialEditor *editor) {
        // Ctrl+M reaches the first of the material's forms.
        const QString caption = m_editors.empty() ? QStringLiteral("Материал (Ctrl+M): %1 — %2").arg(title.toLower(), file)
                                                : QStringLiteral("%1 — %2").arg(title, file);
        auto *box = new QGroupBox(caption, m_material);
        auto *boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(editor);
        m_materialLayout->addWidget(box, 1);
        m_editors.push_back(editor);
        // The check waits for the timer, but the change is reported at once.
        connect(editor, &MaterialEditor::edited, this, [this] {
            m_recheckSoon->start();
            emit changed();
        });
    };
    const auto unplaced = [&](const MaterialFileRole &role, const QString &why) {
        auto *label = new QLabel(QStringLiteral("%1: %2").arg(fileTitle(role), why), m_material);
        label->setWordWrap(true);
        m_materialLayout->addWidget(label);
    };

    // The settings of the first file.
    const auto first = pathOf(description->files.front().field);
    for (const MaterialSetting &setting : description->settings) {
        auto *spin = new QSpinBox(m_settings);
        // The range starts one below the real minimum, and that lowest value means "not set". For
        // a setting from 1 to 5 the box runs from 0 to 5: 0 shows the special text with the
        // fallback and removes the directive from the file, while 1 to 5 are written as they are.
        spin->setRange(setting.minimum - 1, setting.maximum);
        spin->setSpecialValueText(QStringLiteral("как обычно (%1)").arg(setting.fallback));
        spin->setToolTip(setting.meaning);
        QString label = setting.title;
        label[0] = label[0].toUpper();
        m_settingsLayout->addRow(label + u':', spin);
        // With no path for the first file the row is still shown, but it is bound to no document.
        if (!first)
            continue;
        const QString path = first.value();
        const FormatName format = description->files.front().format;
        // Set before the connection is made, so that filling the box is not taken for an edit.
        spin->setValue(m_course.materialFile(path, format).document.setting(setting.directive).value_or(setting.minimum - 1));
        // Path, format and setting are captured by value because the loop's own are gone when the
        // author turns the box. The document is looked up by path on each change, so no reference
        // to it is held.
        connect(spin, &QSpinBox::valueChanged, this, [this, path, format, setting](int value) {
            m_course.materialFile(path, format).document.setSetting(
                setting.directive, value < setting.minimum ? std::nullopt : std::optional<int>(value));
            m_course.materialChanged(path);
            m_recheckSoon->start();
            emit changed();
        });
    }

    const auto pictureSize = [](FormatName format) {
        // Takes the size from the first picture column; a format without one gives an invalid
        // QSize.
        for (const MaterialColumn &column : materialFormat(format).columns) {
            if (column.holds == ColumnHolds::Picture)
                return column.shownSize;
        }
        return QSize();
    };
    // Counts by index because a text and the key that answers it are taken together in one round.
    for (std::size_t i = 0; i < description->files.size(); ++i) {
        const MaterialFileRole &role = description->files[i];
        const auto path = pathOf(role.field);
        if (!path) {
            // A file left out is normal for an optional role and gets a fixed explanation; for a
            // required one the label shows why no path could be made.
            unplaced(role, role.optional ? QStringLiteral("не указан: упражнение возьмёт текст более раннего упражнения")
                                         : path.error());
            continue;
        }
        const EditedCourse::MaterialFile &file = m_course.materialFile(path.value(), role.format);
        // This label stands above the editor and does not replace it: a read-only file is still
        // placed below.
        if (!file.readOnly.isEmpty())
            unplaced(role, QStringLiteral("показывается только для чтения: %1").arg(file.readOnly));
        const QString name = shown.files.value(role.field);
        switch (role.format) {
        case FormatName::Instruction:
            place(fileTitle(role), name, new ParagraphsEditor(m_course, path.value(), role.format, m_material));
            break;
        case FormatName::ChoiceQuestions:
            place(fileTitle(role), name,
                  new QuestionsEditor(m_course, path.value(), description->rules.picturesRequired,
                                      pictureSize(role.format), m_material));
            break;
        case FormatName::GapText:
        case FormatName::TranslationSentences: {
            // The file that answers it comes next.
            const MaterialFileRole *keyRole = i + 1 < description->files.size() ? &description->files[i + 1] : nullptr;
            // A text that is last in the description has no key role, and the empty failure sends
            // it the same way as a key without a path.
            const auto keyPath = keyRole ? pathOf(keyRole->field) : common::Expected<QString>::failure({});
            if (!keyPath) {
                // The index is not moved on here, so if a key role follows, the next round meets
                // it and gives it a label with its own reason.
                unplaced(role, QStringLiteral("нет файла ответов"));
                break;
            }
            // Asks for the key as a Key file here, since the editors below are given only its
            // path.
            m_course.materialFile(keyPath.value(), FormatName::Key);
            const QString names = name + QStringLiteral(", ") + shown.files.value(keyRole->field);
            if (role.format == FormatName::GapText)
                place(fileTitle(role), names, new GapTextEditor(m_course, path.value(), keyPath.value(), m_material));
            else
                place(fileTitle(role), names,
                      new ColumnsTable(m_course, {path.value(), role.format, keyPath.value(), {}, false}, m_sounds, m_material));
            // Steps over the key just used. For a gap text at 0 and its key at 1, the index
            // becomes 1 here and the loop goes on at 2.
            ++i;
            break;
        }
        case FormatName::Key:
            // A key that no text before it has claimed gets no editor.
            break;
        case FormatName::PhraseText:
        case FormatName::Vocabulary:
        case FormatName::Sentences:
            place(fileTitle(role), name,
                  new ColumnsTable(m_course,
                                   {path.value(), role.format, {}, pictureSize(role.format), description->rules.translationSpoken},
                                   m_sounds, m_material));
            break;
        }
    }
}

void ExerciseForm::recheck()
{
    // No exercise has been shown yet, and entry() would throw.
    if (m_section < 0)
        return;
    const MaterialFaults faults = m_course.materialFaults(entry());
    // Each editor gets the whole list of faults, not just those of its own file.
    for (MaterialEditor *editor : m_editors)
        editor->showFaults(faults.all());
    // Faults of no file an editor shows: a file not named, a missing disk.
    QStringList loose;
    int wrong = 0;
    int soundsToMake = 0;
    for (const MaterialFault &fault : faults.all()) {
        // A sound still to be made is no error of the author's, as saving makes it. It is counted
        // apart and does not turn the line red.
        if (m_course.isSoundToMake(fault)) {
            ++soundsToMake;
            continue;
        }
        ++wrong;
        if (fault.file.isEmpty() || fault.line == 0)
            loose << fault.message;
    }
    QString said = wrong == 0 ? QStringLiteral("Ошибок в материале нет.")
                              : QStringLiteral("Ошибок в материале: %1. %2").arg(wrong).arg(loose.join(u' '));
    if (soundsToMake > 0)
        said += QStringLiteral(" Звуков озвучится при сохранении: %1.").arg(soundsToMake);
    // Trimming drops the space left after the count when there is no loose message to follow it.
    m_faults->setText(said.trimmed());
    m_faults->setStyleSheet(wrong == 0 ? QStringLiteral("color: #006000;") : QStringLiteral("color: #a00000;"));
}

bool ExerciseForm::reveal(const QString &coursePath, int line, int column)
{
    // Asks the editors in the order of the form and stops at the first that accepts the place.
    // False means that none did, as when the exercise has no editors.
    for (MaterialEditor *editor : m_editors) {
        if (editor->reveal(coursePath, line, column))
            return true;
    }
    return false;
}

void ExerciseForm::takeTitle()
{
    if (m_filling)
        return;
    // The title is stored even when it has a problem; the field shows the problem but does not
    // hold the text back.
    entry().title = m_title->text();
    m_course.courseChanged();
    emit titleChanged();
    emit changed();
}

void ExerciseForm::takeKind()
{
    if (m_filling)
        return;
    const QVariantList chosen = m_kind->currentData().toList();
    const auto kind = static_cast<std::uint8_t>(chosen.value(0).toInt());
    const QString variant = chosen.value(1).toString();
    ExerciseEntry &shown = entry();
    const MaterialDescription *before = descriptionOf(shown);
    const MaterialDescription *after = exerciseMaterialDescription(kind, variant.toStdString());
    // Kinds that share a material description change without a question, and so does a change from
    // or to a kind that has none.
    if (before && after && before->name != after->name) {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("Другой вид упражнения"),
            QStringLiteral("У этого вида другой материал. Упражнение получит новые файлы; прежние останутся на диске. "
                           "Сменить вид?"));
        if (answer != QMessageBox::Yes) {
            // The box already shows the new kind when this handler runs, so a refusal has to put
            // the old pair back. The entry has not been touched yet.
            m_filling = true;
            m_kind->setCurrentIndex(m_kind->findData(QVariantList{shown.kind, shown.variant}));
            m_filling = false;
            return;
        }
    }
    m_course.changeKind(shown, kind, variant);
    // Comes after the change, since the picture, the reference field and the editors are all
    // chosen by the kind now in the entry.
    showExercise(m_section, m_exercise);
    emit titleChanged();
    emit changed();
}

void ExerciseForm::takeDisk()
{
    if (m_filling)
        return;
    entry().disk = m_disk->value();
    m_course.courseChanged();
    // Editors and settings hold the paths worked out when they were built, so a new disk needs
    // them built again. The disk box is outside the rebuilt part and keeps its focus.
    buildMaterial();
    recheck();
    emit changed();
}

void ExerciseForm::takeReference()
{
    if (m_filling)
        return;
    // An exercise without a reference shows 1 but stays without one until the author changes the
    // number, because showExercise sets the box with this handler held off.
    entry().reference = m_reference->value();
    m_course.courseChanged();
    emit changed();
}
