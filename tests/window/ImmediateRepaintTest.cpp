#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/PaintBox.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

#include <QTest>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Which handlers repaint a paint box before they return, how often, and what
// the box paints then. A grab of the window runs every paint handler, and so
// does the event loop for the areas that moved pictures uncover, so neither
// can tell an immediate repaint from a late one: a recorder inside the paint
// handlers notes each paint and the event handler it happened in. A move of
// the scroll bar is one event however many positions it passes: its steps
// run the change handler each, and the boxes paint once, after the last
// step, before the move returns. Moving the bar runs no event loop, so the
// whole move is the handler there.

namespace {

// What a paint box paints from: the flag, the band level and the scroll position.
struct Painted {
    int started;
    int bandLevel;
    int position;
    friend bool operator==(const Painted&, const Painted&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Painted& p)
    {
        return out << "Started " << p.started << ", BandLevel " << p.bandLevel << ", position " << p.position;
    }
};

class ImmediateRepaintTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        record(form->Button1->onClick);
        record(form->Timer1->onTimer);
        record(form->Timer2->onTimer);
        record(form->PaintBox1, paints1);
        record(form->PaintBox2, paints2);
    }

    // Marks the time in which an event handler runs.
    void record(std::function<void()>& handler)
    {
        handler = [this, handler] {
            ++insideHandler;
            handler();
            --insideHandler;
        };
    }

    // Notes what a paint box paints while an event handler runs.
    void record(PaintBox* box, std::vector<Painted>& paints)
    {
        box->onPaint = [this, &paints, paint = box->onPaint](Canvas& canvas) {
            if (insideHandler > 0)
                paints.push_back({form->State.Started, form->State.BandLevel, form->ScrollBar1->position()});
            paint(canvas);
        };
    }

    int insideHandler = 0;
    std::vector<Painted> paints1;
    std::vector<Painted> paints2;
};

// An event, where the window stands before it, and what each paint box must
// have painted, once, before the event returned; none: no paint inside it.
struct RepaintCase {
    const char* name;
    void (*driveTo)(TForm1&);
    void (*event)(TForm1&);
    bool movesTheBar;
    std::optional<Painted> paintBox1;
    std::optional<Painted> paintBox2;
};

void clickButton1(TForm1& form)
{
    QTest::mouseClick(form.Button1, Qt::LeftButton);
}

const RepaintCase repaintCases[] = {
    {"Start", [](TForm1&) {}, clickButton1, false, Painted{1, 7, 0}, std::nullopt},
    {"FormationTick", [](TForm1& form) { ClickButton1(form); }, [](TForm1& form) { form.Timer2->onTimer(); },
     false, Painted{1, 6, 0}, std::nullopt},
    {"LastFormationTick",
     [](TForm1& form) {
         ClickButton1(form);
         TickFormation(form, 6);
     },
     [](TForm1& form) { form.Timer2->onTimer(); }, false, Painted{1, 0, 0}, std::nullopt},
    {"BiasStepDown", FormJunction, [](TForm1& form) { QTest::keyClick(form.ScrollBar1, Qt::Key_Left); },
     true, Painted{1, -1, -1}, Painted{1, -1, -1}},
    {"BiasStepIntoConduction",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 6);
     },
     [](TForm1& form) { QTest::keyClick(form.ScrollBar1, Qt::Key_Right); }, true, Painted{1, 7, 7}, Painted{1, 7, 7}},
    {"BiasJumpToMinus30", FormJunction, [](TForm1& form) { form.ScrollBar1->setPosition(-30); },
     true, Painted{1, -30, -30}, Painted{1, -30, -30}},
    {"CurrentTick",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
     },
     [](TForm1& form) { form.Timer1->onTimer(); }, false, std::nullopt, std::nullopt},
    {"Stop",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, -15);
     },
     clickButton1, false, Painted{0, 7, 0}, Painted{0, 7, 0}},
};

void PrintTo(const RepaintCase& repaintCase, std::ostream* out)
{
    *out << repaintCase.name;
}

class RepaintCaseTest : public ImmediateRepaintTest, public testing::WithParamInterface<RepaintCase> {};

TEST_P(RepaintCaseTest, PaintBoxesPaintTheNewStateBeforeTheHandlerReturns)
{
    const RepaintCase& row = GetParam();
    row.driveTo(*form);
    paints1.clear();
    paints2.clear();

    insideHandler += row.movesTheBar;
    row.event(*form);
    insideHandler -= row.movesTheBar;

    struct Box {
        const char* name;
        const std::vector<Painted>& paints;
        const std::optional<Painted>& expected;
    };
    for (const Box& box : {Box{"PaintBox1", paints1, row.paintBox1}, Box{"PaintBox2", paints2, row.paintBox2}}) {
        if (box.expected) {
            ASSERT_EQ(box.paints.size(), 1u) << box.name << " was not repainted once inside the handler";
            EXPECT_EQ(box.paints.back(), *box.expected) << box.name;
        } else {
            EXPECT_TRUE(box.paints.empty()) << box.name << " was repainted inside the handler";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Events, RepaintCaseTest, testing::ValuesIn(repaintCases),
                         [](const testing::TestParamInfo<RepaintCase>& info) { return std::string(info.param.name); });

} // namespace
