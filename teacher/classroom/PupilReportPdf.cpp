/*
 * Paints one pupil's report on A4 pages and saves it as a PDF file. exportPupilReport runs the
 * whole path: pupilReportFor finds the pupil in the class results and builds the report, then
 * writePupilReportPdf has it painted into memory and writes the bytes out. In between,
 * paintPupilReport computes the layout and the pages once and hands each page to PagePainter,
 * which finds the data of a row through the indexes in its line. Failures come back as Russian
 * messages.
 */
#include "PupilReportPdf.h"

#include "ArtworkPalette.h"
#include "ClassOverview.h"
#include "CoursePath.h"
#include "PupilReportLayout.h"
#include "RussianPlural.h"
#include "U_ReportDataType.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLineF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

using Column = PupilReportColumn;
using Kind = PupilReportLine::Kind;

constexpr int Resolution = 150; // dots per inch, as the class overview's
// On a grey printer a passed attempt's bar prints dark, a failed one light inside its
// darker frame.
const QColor PassedBar = palette::navy;
const QColor FailedBar(0xF4, 0xB8, 0xB8);
const QColor FailedFrame(0xB0, 0x2A, 0x2A);
const QColor SectionFill(0xEC, 0xF0, 0xF4);
const QColor RuleColour(0xC4, 0xCC, 0xD4);

QString dayText(QDate day)
{
    // An invalid day gives an empty text, which TextPlacer skips, so an exercise not done has an
    // empty date cell.
    return day.isValid() ? day.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// A section not completed has neither mark nor day: its state («Сделано 12 из 15») takes
// their cells too.
bool stateSpansTheRow(const PupilReportSection &section)
{
    // Both must be missing: a completed section without a grade still keeps its state in its own
    // cell as long as it has a valid day.
    return section.markText.isEmpty() && !section.day.isValid();
}

QColor tintOf(const QColor &colour)
{
    constexpr double share = 0.35; // of the colour, the rest white: black digits stay clear on it
    // Each channel moves towards 255 by the same share: 0 becomes 165 and 100 becomes 200, with
    // the fraction cut off.
    const auto mix = [](int channel) { return static_cast<int>(channel * share + 255 * (1 - share)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

QColor markFill(std::uint8_t kind, std::int32_t mark)
{
    // A failed percentage gets one colour whatever its value, while a passed one is coloured by
    // its value. Kinds not named here stay white.
    switch (kind) {
    case KindResPassFail:
        return tintOf(mark == 0 ? palette::fail : palette::pass);
    case KindResPercentPassed:
        return tintOf(overviewMarkColour(mark));
    case KindResPercentFailed:
        return tintOf(palette::grade2);
    default:
        return palette::white;
    }
}

QColor gradeFill(const SectionGrade &grade)
{
    switch (grade.kind) {
    case SectionGrade::Kind::Passed:
        return tintOf(palette::pass);
    case SectionGrade::Kind::NotPassed:
        return tintOf(palette::fail);
    case SectionGrade::Kind::Percentage:
        // Leaves the switch for the return below, where the colour comes from the percentage, as
        // for a passed exercise.
        break;
    }
    return tintOf(overviewMarkColour(grade.percentage));
}

// Texts at their places in one font, measured once, elided where they would run over.
class TextPlacer {
public:
    // Sets the painter's font as well as measuring it. Whoever uses the placer must not set
    // another font, or make another placer on the same painter, until done with it: the texts
    // would be measured in one font and drawn in another.
    TextPlacer(QPainter &painter, const QFont &font, double padding)
        : m_painter(painter), m_metrics(font), m_padding(padding)
    {
        m_painter.setFont(font);
    }

    void left(const QRectF &box, const QString &text) { place(box, text, false); }
    void centred(const QRectF &box, const QString &text) { place(box, text, true); }

private:
    void place(const QRectF &box, const QString &text, bool centred)
    {
        if (text.isEmpty())
            return;
        const double room = box.width() - 2 * m_padding;
        double width = m_metrics.horizontalAdvance(text);
        QString shown = text;
        if (width > room) {
            shown = m_metrics.elidedText(text, Qt::ElideRight, room);
            // Measured again because the elided text is shorter than the room it was cut to fit,
            // and centring needs its real width.
            width = m_metrics.horizontalAdvance(shown);
        }
        const double x = centred ? box.center().x() - width / 2 : box.left() + m_padding;
        // drawText takes the baseline, not the middle of the text. With an ascent of 8, a descent
        // of 2 and the box's centre at 50, the baseline is 53 and the text reaches from 45 to 55.
        const double baseline = box.center().y() + (m_metrics.ascent() - m_metrics.descent()) / 2;
        m_painter.drawText(QPointF(x, baseline), shown);
    }

    QPainter &m_painter;
    QFontMetricsF m_metrics;
    double m_padding;
};

// Paints the pages of one report, one call of paint for each. It keeps references to the painter,
// the layout and the report, so all three must outlive it, and the pages passed in must have been
// made from the same report, since their indexes are used unchecked.
class PagePainter {
public:
    PagePainter(QPainter &painter, const PupilReportLayout &layout, const PupilReport &report)
        : m_painter(painter), m_layout(layout), m_report(report)
    {
    }

    void paint(const PupilReportPage &page, int number, int count)
    {
        paintHeading(number, count);
        // The order matters: the fills cover whole rows and would hide rules and texts painted
        // earlier. Texts go in two passes, regular and then bold, so that each pass needs one font
        // and one measurement for the whole page.
        paintFills(page);
        paintRules(page);
        paintTexts(page, false);
        paintTexts(page, true);
        paintCharts(page);
    }

private:
    void paintHeading(int number, int count)
    {
        m_painter.setPen(palette::navy);
        m_painter.setFont(reportFontOfHeight(m_layout.title.height() * 0.55, true));
        // The course's name and the date with the sheet's number share one band, one aligned to
        // the left and the other to the right; neither is elided.
        m_painter.drawText(m_layout.title, Qt::AlignLeft | Qt::AlignVCenter,
                           m_report.courseName + QStringLiteral(": отчёт об ученике"));
        m_painter.setFont(reportFontOfHeight(m_layout.title.height() * 0.4));
        m_painter.drawText(m_layout.title, Qt::AlignRight | Qt::AlignVCenter,
                           dayText(m_report.date) + QStringLiteral(", лист %1 из %2").arg(number).arg(count));
        m_painter.setPen(Qt::black);
        m_painter.setFont(reportFontOfHeight(m_layout.pupil.height() * 0.6, true));
        QString pupil = QStringLiteral("Ученик: ") + m_report.key;
        // The name seen in the course is added when it tells more than the key does, not when it
        // is empty or the same.
        if (!m_report.name.isEmpty() && m_report.name != m_report.key)
            pupil += QStringLiteral(" (имя в курсе: %1)").arg(m_report.name);
        m_painter.drawText(m_layout.pupil, Qt::AlignLeft | Qt::AlignVCenter, pupil);
        m_painter.setFont(reportFontOfHeight(m_layout.rowHeight * 0.44));
        m_painter.drawText(m_layout.legend, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                           QStringLiteral("Оценка — цифрой (5, 4, 3, 2) или словом («зачет», «незачет»). Попытки: "
                                          "столбик на каждую попытку, его высота — процент верных ответов; тёмный "
                                          "столбик — сдано, светлый в рамке — не сдано; показаны последние %1.")
                               .arg(PupilReportBarsShown));
    }

    void paintFills(const PupilReportPage &page)
    {
        for (int row = 0; row < static_cast<int>(page.size()); ++row) {
            const PupilReportLine &line = page[static_cast<std::size_t>(row)];
            if (line.kind == Kind::ColumnHeading) {
                m_painter.fillRect(m_layout.row(row), palette::pale);
            } else if (line.kind == Kind::Section) {
                const PupilReportSection &section = m_report.sections[line.index];
                m_painter.fillRect(m_layout.row(row), SectionFill);
                // Painted over the row's fill, so a section without a grade keeps the plain
                // section colour in its mark cell.
                if (section.grade)
                    m_painter.fillRect(m_layout.cell(row, Column::Mark), gradeFill(*section.grade));
            } else if (line.kind == Kind::Exercise) {
                const PupilReportExercise &exercise = m_report.sections[line.index].exercises[line.exercise];
                if (!exercise.markText.isEmpty())
                    m_painter.fillRect(m_layout.cell(row, Column::Mark), markFill(exercise.kind, exercise.mark));
            }
        }
    }

    // A rule under every row of the table and of the list, and the columns' edges in the table.
    void paintRules(const PupilReportPage &page)
    {
        // Lines are gathered for the whole page and drawn in one call, as they share one pen.
        QList<QLineF> rules;
        for (int row = 0; row < static_cast<int>(page.size()); ++row) {
            const Kind kind = page[static_cast<std::size_t>(row)].kind;
            if (kind == Kind::Gap)
                continue;
            const QRectF box = m_layout.row(row);
            rules.append(QLineF(box.bottomLeft(), box.bottomRight()));
            if (kind != Kind::ColumnHeading && kind != Kind::Section && kind != Kind::Exercise)
                continue;
            // A row draws its bottom edge, which also serves as the top of the row below. The
            // first row of a table has no such neighbour and needs its own top edge.
            if (row == 0 || page[static_cast<std::size_t>(row) - 1].kind == Kind::Gap)
                rules.append(QLineF(box.topLeft(), box.topRight()));
            const bool spanned = kind == Kind::Section && stateSpansTheRow(m_report.sections[page[static_cast<std::size_t>(row)].index]);
            for (const Column column : {Column::Title, Column::Result, Column::Mark, Column::Date, Column::Attempts}) {
                // Without the left edges of these two cells, the result, mark and date cells look
                // like one, which is where paintTexts writes the state.
                if (spanned && (column == Column::Mark || column == Column::Date))
                    continue;
                const double x = m_layout.cell(row, column).left();
                rules.append(QLineF(x, box.top(), x, box.bottom()));
            }
            rules.append(QLineF(box.topLeft(), box.bottomLeft()));
            rules.append(QLineF(box.topRight(), box.bottomRight()));
        }
        // At least one dot wide, so that the rules stay visible when the rows are low.
        m_painter.setPen(QPen(RuleColour, std::max(1.0, m_layout.rowHeight / 30)));
        m_painter.drawLines(rules);
    }

    // Writes the texts of one weight. Column headings, section numbers and titles, marks and the
    // list's heading are bold; the rest is regular. A text added here must go in one of the two
    // branches, or it is drawn twice.
    void paintTexts(const PupilReportPage &page, bool bold)
    {
        const double padding = m_layout.rowHeight * 0.2;
        TextPlacer text(m_painter, reportFontOfHeight(m_layout.rowHeight * 0.48, bold), padding);
        m_painter.setPen(bold ? palette::navy : QColor(Qt::black));
        for (int row = 0; row < static_cast<int>(page.size()); ++row) {
            const PupilReportLine &line = page[static_cast<std::size_t>(row)];
            const auto cell = [&](Column column) { return m_layout.cell(row, column); };
            switch (line.kind) {
            case Kind::ColumnHeading:
                if (bold) {
                    text.centred(cell(Column::Number), QStringLiteral("№"));
                    text.left(cell(Column::Title), QStringLiteral("Раздел, упражнение"));
                    text.left(cell(Column::Result), QStringLiteral("Результат"));
                    text.centred(cell(Column::Mark), QStringLiteral("Оценка"));
                    text.centred(cell(Column::Date), QStringLiteral("Дата"));
                    text.left(cell(Column::Attempts), QStringLiteral("Попытки"));
                }
                break;
            case Kind::Section: {
                const PupilReportSection &section = m_report.sections[line.index];
                if (bold) {
                    text.centred(cell(Column::Number), QString::number(section.number));
                    text.left(cell(Column::Title), section.title);
                    // Empty for a section without a grade, and then nothing is drawn, so the bold
                    // pass leaves alone a state that the regular pass has written across this
                    // cell.
                    text.centred(cell(Column::Mark), section.markText);
                } else if (stateSpansTheRow(section)) {
                    // The union of the two outer cells takes in the mark's cell between them,
                    // which gives the state more room before it is elided.
                    text.left(cell(Column::Result).united(cell(Column::Date)), section.state);
                } else {
                    text.left(cell(Column::Result), section.state);
                    text.centred(cell(Column::Date), dayText(section.day));
                }
                break;
            }
            case Kind::Exercise: {
                const PupilReportSection &section = m_report.sections[line.index];
                const PupilReportExercise &exercise = section.exercises[line.exercise];
                if (bold) {
                    text.centred(cell(Column::Mark), exercise.markText);
                } else {
                    text.centred(cell(Column::Number), QStringLiteral("%1.%2").arg(section.number).arg(exercise.number));
                    text.left(cell(Column::Title), exercise.title);
                    text.left(cell(Column::Result), exercise.result);
                    text.centred(cell(Column::Date), dayText(exercise.day));
                }
                break;
            }
            case Kind::RepeatHeading:
                // The index tells the first heading of the list (0) from the one repeated at the
                // top of a later page (1); it is no position in the report.
                if (bold)
                    text.left(m_layout.row(row), line.index == 0 ? QStringLiteral("Повторить")
                                                                 : QStringLiteral("Повторить (продолжение)"));
                break;
            case Kind::Repeat:
                if (!bold) {
                    const PupilReportRepeat &repeat = m_report.toRepeat[line.index];
                    text.centred(cell(Column::Number), QStringLiteral("%1.%2").arg(repeat.section).arg(repeat.exercise));
                    // From the title's column to the right edge of the row: the list has no
                    // further columns, so the title and the reason share all that width.
                    const QRectF rest(cell(Column::Title).topLeft(), m_layout.row(row).bottomRight());
                    text.left(rest, repeat.title + QStringLiteral(": ") + repeat.reason);
                }
                break;
            case Kind::NothingToRepeat:
                if (!bold)
                    text.left(m_layout.row(row), QStringLiteral("Повторять нечего: всё начатое выполнено и сдано."));
                break;
            case Kind::Gap:
                break;
            }
        }
    }

    void paintCharts(const PupilReportPage &page)
    {
        // No padding, as the note's box already starts a little to the right of the chart. The
        // font set here holds for the whole loop, which changes just the pen and the brush.
        TextPlacer note(m_painter, reportFontOfHeight(m_layout.rowHeight * 0.4), 0);
        const QPen framePen(RuleColour, std::max(1.0, m_layout.rowHeight / 40));
        const QPen failedPen(FailedFrame, std::max(1.0, m_layout.rowHeight / 25));
        for (int row = 0; row < static_cast<int>(page.size()); ++row) {
            const PupilReportLine &line = page[static_cast<std::size_t>(row)];
            if (line.kind != Kind::Exercise)
                continue;
            const std::vector<GradedAttempt> &attempts = m_report.sections[line.index].exercises[line.exercise].attempts;
            if (attempts.empty())
                continue;
            // Set anew for each row, because the row before may have left the failed bars' brush
            // and the note's black pen.
            m_painter.setPen(framePen);
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawRect(m_layout.chart(row));
            const std::size_t shown = std::min(attempts.size(), static_cast<std::size_t>(PupilReportBarsShown));
            // The oldest attempts are dropped when there are too many. Of 23 attempts 20 are
            // shown, so first is 3 and slots 0 to 19 hold attempts 3 to 22.
            const std::size_t first = attempts.size() - shown;
            for (std::size_t slot = 0; slot < shown; ++slot) {
                const GradedAttempt &attempt = attempts[first + slot];
                const QRectF bar = m_layout.bar(row, static_cast<int>(slot), attempt.percentage);
                if (attempt.passed) {
                    // fillRect uses neither pen nor brush, so passed and failed bars can alternate
                    // without resetting them.
                    m_painter.fillRect(bar, PassedBar);
                } else {
                    m_painter.setPen(failedPen);
                    m_painter.setBrush(FailedBar);
                    m_painter.drawRect(bar);
                }
            }
            m_painter.setPen(Qt::black);
            // All the attempts are counted, not just those with a bar: with 23 of them the note
            // says 23 beside 20 bars.
            const auto count = static_cast<qint64>(attempts.size());
            note.left(m_layout.chartNote(row), QStringLiteral("%1 %2").arg(count).arg(russianPlural(
                                                   count, QStringLiteral("попытка"), QStringLiteral("попытки"),
                                                   QStringLiteral("попыток"))));
        }
        m_painter.setBrush(Qt::NoBrush);
    }

    QPainter &m_painter;
    const PupilReportLayout &m_layout;
    const PupilReport &m_report;
};

} // namespace

void paintPupilReport(QPagedPaintDevice &device, const PupilReport &report)
{
    // Set before the painter starts and before the size is read, because the layout is computed
    // from the width and height left inside the margins.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    QPainter painter(&device);
    // One layout serves all pages, as they have the same size. At 150 dots per inch the area
    // inside the margins is about 1122 by 1636 dots, which makes a row about 37 dots high.
    const PupilReportLayout layout = pupilReportLayout(QSizeF(device.width(), device.height()));
    const std::vector<PupilReportPage> pages = pupilReportPages(report);
    PagePainter pagePainter(painter, layout, report);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The device starts with its first page open, so a new one is asked for just between
        // pages; asking before the first would leave a blank sheet.
        if (page > 0)
            device.newPage();
        pagePainter.paint(pages[page], static_cast<int>(page) + 1, static_cast<int>(pages.size()));
    }
}

common::Outcome writePupilReportPdf(const QString &file, const PupilReport &report)
{
    // The document is built in memory first, so the target file is not touched until painting is
    // over.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // Must come before painting, since the device's width and height in dots, and with them
        // the whole layout, depend on it.
        writer.setResolution(Resolution);
        writer.setTitle(QStringLiteral("%1: отчёт об ученике %2").arg(report.courseName, report.key));
        writer.setCreator(report.courseName);
        paintPupilReport(writer, report);
    }
    // By now the painter and the writer are both gone, so the buffer holds the finished document,
    // its closing part included.
    if (auto written = writeWholeFile(file, pdf.data()); !written)
        return common::Outcome::failure(QStringLiteral("Не удалось записать отчёт об ученике: %1").arg(written.error()));
    return common::Outcome(std::monostate{});
}

common::Expected<PupilReport> pupilReportFor(const ClassResults &results, const QString &key,
                                             const GradedAttemptReader &attempts, const QString &courseName, QDate date)
{
    using Result = common::Expected<PupilReport>;
    // Keys are compared exactly, letter case included, and the first match is taken.
    const auto pupil = std::find_if(results.pupils.begin(), results.pupils.end(),
                                    [&](const PupilResults &candidate) { return candidate.key == key; });
    if (pupil == results.pupils.end())
        return Result::failure(QStringLiteral("Ученика «%1» нет в списке учеников (UserList.dat).").arg(key));
    // Checked here because pupilReportOf requires a readable pupil and merely asserts it. The
    // message gives the problem and, if there is one, the remedy after a space.
    if (!pupil->readable()) {
        QString failure = QStringLiteral("Результаты ученика «%1» не читаются: %2").arg(key, pupil->problem);
        if (!pupil->remedy.isEmpty())
            failure += u' ' + pupil->remedy;
        return Result::failure(failure);
    }
    // An empty reader is allowed: the report is then made without attempts, and so without charts.
    // The pupil's folder is converted first because the reader expects a host path.
    const GradedAttempts graded = attempts ? attempts(platform::hostPath(pupil->folder)) : GradedAttempts();
    return pupilReportOf(results.sections, *pupil, graded, courseName, date);
}

common::Outcome exportPupilReport(const QString &file, const QString &key)
{
    const auto report = pupilReportFor(readClassResults(), key, gradedAttemptsOf, courseNameForReports(), QDate::currentDate());
    // A pupil who is not found or not readable ends the export here, before anything is written to
    // the file.
    if (!report)
        return common::Outcome::failure(report.error());
    return writePupilReportPdf(file, report.value());
}
