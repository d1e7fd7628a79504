/*
 * Edits one section's title and the single menu picture that stands for the sections together.
 * Typed titles go straight into the course held by reference, while a chosen picture is fitted and
 * written to disk at once, outside the course data. showSection has to run before a title can be
 * taken, since it sets the index that takeTitle writes through.
 */
#include "SectionForm.h"

#include "CourseTextField.h"
#include "PictureImport.h"
#include "RussianQt.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A relative path, so the picture read and replaced is the one under the program's current
// directory.
const QString SectionPicture = QStringLiteral("BitMap/00.bmp");

} // namespace

SectionForm::SectionForm(EditedCourse &course, QWidget *parent) : QWidget(parent), m_course(course)
{
    m_title = new CourseTextField(this);
    m_title->setAccessibleName(QStringLiteral("название раздела"));
    m_titleProblem = new QLabel(this);
    m_titleProblem->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_picture = new QLabel(this);
    m_picture->setFixedSize(96, 96);
    m_picture->setScaledContents(true);
    auto *choose = new QPushButton(QStringLiteral("&Выбрать другую картинку…"), this);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_picture);
    pictureRow->addWidget(choose);
    pictureRow->addStretch();
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Название раздела:"), m_title);
    form->addRow(QString(), m_titleProblem);
    form->addRow(QStringLiteral("Картинка разделов в меню\n(одна для всех разделов):"), pictureRow);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addStretch();
    // textEdited fires for the user's typing but not for setText, so filling the field in
    // showSection does not write back or mark the course as changed.
    connect(m_title, &QLineEdit::textEdited, this, &SectionForm::takeTitle);
    connect(m_title, &CourseTextField::problemChanged, m_titleProblem, &QLabel::setText);
    connect(choose, &QPushButton::clicked, this, &SectionForm::choosePicture);
}

void SectionForm::showSection(int section)
{
    // The index is kept unchecked here; at() on the next line throws if it lies outside the
    // sections.
    m_section = section;
    m_title->setText(m_course.course().sections.at(static_cast<std::size_t>(section)).title);
    showPicture();
}

void SectionForm::focusTitle()
{
    m_title->setFocus();
    m_title->selectAll();
}

void SectionForm::showPicture()
{
    m_picture->setPixmap(QPixmap(SectionPicture));
}

// Stores the title first, so whoever hears courseChanged, titleChanged or changed already finds
// the new text in the course.
void SectionForm::takeTitle()
{
    m_course.course().sections.at(static_cast<std::size_t>(m_section)).title = m_title->text();
    m_course.courseChanged();
    emit titleChanged();
    emit changed();
}

// Each early return leaves the old picture on the form and emits nothing; changed is sent only
// after the new file has been saved.
void SectionForm::choosePicture()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Картинка разделов"),
                                                      lastUsedFolder(QStringLiteral("pictures"), QDir::homePath()),
                                                      QStringLiteral("Рисунки (*.png *.jpg *.jpeg *.bmp)"));
    if (file.isEmpty())
        return;
    rememberUsedFolder(QStringLiteral("pictures"), file);
    const QImage chosen(file);
    if (chosen.isNull()) {
        m_status->setText(QStringLiteral("«%1» — не рисунок PNG, JPEG или BMP.").arg(file));
        return;
    }
    // The menu draws the sections' picture at the size of the one it replaces.
    const QSize shown = QImageReader(SectionPicture).size().isValid() ? QImageReader(SectionPicture).size() : QSize(64, 64);
    // Saving an image does not create folders, so the folder must exist first; mkpath also
    // succeeds when it is already there.
    QDir().mkpath(QStringLiteral("BitMap"));
    QImage fitted(shown, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the white fill gives clean margins where the scaled
    // picture does not cover the whole area.
    fitted.fill(Qt::white);
    const QImage scaled = pictureForCourse(chosen, shown);
    {
        // The inner block ends the painter before the image is saved. The picture is centred: one
        // of 64×48 on a 64×64 ground is drawn at (0, 8).
        QPainter painter(&fitted);
        painter.drawImage((shown.width() - scaled.width()) / 2, (shown.height() - scaled.height()) / 2, scaled);
    }
    if (!fitted.save(SectionPicture, "BMP")) {
        m_status->setText(QStringLiteral("Не удалось записать «BitMap\\00.bmp»."));
        return;
    }
    m_status->setText(QStringLiteral("Картинка разделов заменена (BitMap\\00.bmp)."));
    showPicture();
    emit changed();
}
