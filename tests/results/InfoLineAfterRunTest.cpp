// The info line after a run of exercises: the entry that has the focus is the one whose
// result it shows, also when «Далее» went on from the clicked exercise to later ones.

#include "ShellFixture.h"

#include "BtnImgItList.h"
#include "DayDate.h"
#include "F_MainMirvellEng.h"
#include "Pause.h"

#include <QLabel>

namespace {

class InfoLineAfterRunTest : public ShellTest {
protected:
    InfoLineAfterRunTest() { chooseUser(QStringLiteral("P"), QStringLiteral("Петя")); }

    platform::ScopedBackend<std::function<void(std::chrono::milliseconds)>> noWait{platform::pauseBackend(),
                                                                                 [](std::chrono::milliseconds) {}};
};

TEST_F(InfoLineAfterRunTest, TheInfoLineIsTheFocusedEntrysAfterNext)
{
    struct Case {
        const char *what;
        int clicked;                    // from 1
        std::vector<std::uint8_t> kinds; // what the exercises from the clicked one store, in turn
        const char *infoLine;           // how the info line starts
    };
    const Case cases[] = {
        {"one exercise, back to the menu", 2, {KindResViewed}, "Тип прохождения: Просмотр."},
        {"«Далее» to the next, then the menu", 2, {KindResViewed, KindResInstructionOnly}, "Просмотрена инструкция."},
        {"«Далее» twice", 1, {KindResViewed, KindResViewed, KindResInstructionOnly}, "Просмотрена инструкция."},
    };
    for (const Case &c : cases) {
        fakes.reset();
        chooseUser(QStringLiteral("P"), QStringLiteral("Петя"));
        std::vector<TRecNode> nodes;
        for (int n = 1; n <= 4; ++n)
            nodes.push_back(FakeModules::exercise(QStringLiteral("Упражнение %1").arg(n), 2));
        fakes.addSection(QStringLiteral("Раздел 1"), nodes);
        std::size_t turn = 0;
        fakes.drill = [&](const std::string &, TRecNode &, const char *, TRecReport *record) -> std::int32_t {
            record->KindRes = c.kinds[turn];
            record->MarkRes = 0;
            return ++turn < c.kinds.size() ? ContinueWithNextExercise : BackToTheMenu;
        };
        m_form.reset();
        const FormMainParts main = startedForm();
        main.ItemSecClick(main.ItemsSec[static_cast<std::size_t>(c.clicked - 1)]);
        EXPECT_EQ(turn, c.kinds.size()) << c.what;
        EXPECT_TRUE(main.LabelRes->text().startsWith(QString::fromUtf8(c.infoLine)))
            << c.what << ": " << qPrintable(main.LabelRes->text());
    }
}

} // namespace
