// The present state of a lesson as a link names it (TForm1::lessonState),
// and a fresh window led there (LeadToState): the same state, whatever way
// the student took to it.

#include "app/PictureOfState.h"
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <string>

namespace {

// What the window shows, as words: the state's figures, the captions, and
// which pictures show, where. (The strips' phase shows in their places while
// the current runs.)
QStringList shown(const TForm1& form)
{
    const SimulationState& state = form.State;
    QStringList words{QStringLiteral("started %1 level %2 position %3")
                          .arg(state.Started)
                          .arg(state.BandLevel)
                          .arg(state.ScrollPosition),
                      form.Button1->caption(), form.Label1->caption(),
                      QStringLiteral("bar %1 %2").arg(form.ScrollBar1->position()).arg(form.ScrollBar1->isEnabled())};
    // Picture has no meta-object of its own: the widgets, cast one by one.
    for (const QWidget* widget : form.client()->findChildren<QWidget*>()) {
        const auto* picture = dynamic_cast<const Picture*>(widget);
        if (!picture)
            continue;
        words << (picture->visible() ? QStringLiteral("%1 at %2,%3").arg(picture->objectName())
                                                                    .arg(picture->left())
                                                                    .arg(picture->top())
                                     : picture->objectName() + QStringLiteral(" hidden"));
    }
    return words;
}

struct Walk {
    const char* name;
    std::function<void(TForm1&)> walk;
    // What the state's link names, where it is plain to see.
    std::optional<LessonState> named;
};

class LessonStateTest : public WindowTest, public testing::WithParamInterface<Walk> {};

TEST_P(LessonStateTest, AFreshWindowLedToTheStateItNamesShowsTheSame)
{
    const Walk& row = GetParam();
    row.walk(*form);
    const LessonState named = form->lessonState();
    if (row.named) {
        EXPECT_EQ(named.walk, row.named->walk);
        EXPECT_EQ(named.ticks, row.named->ticks);
    }

    TForm1 fresh;
    fresh.show();
    fresh.holdClocks();
    LeadToState(fresh, named);
    const QStringList wanted = shown(*form);
    const QStringList led = shown(fresh);
    ASSERT_EQ(led.size(), wanted.size());
    for (qsizetype i = 0; i < wanted.size(); ++i)
        EXPECT_EQ(led[i].toStdString(), wanted[i].toStdString());
}

const Walk walks[] = {
    {"before_START", [](TForm1&) {}, LessonState{}},
    {"START", [](TForm1& form) { ClickButton1(form); }, LessonState{{}, 0}},
    {"three_ticks_of_the_formation",
     [](TForm1& form) {
         ClickButton1(form);
         TickFormation(form, 3);
     },
     LessonState{{}, 3}},
    {"formed", [](TForm1& form) { FormJunction(form); }, LessonState{{0}, {}}},
    {"minus_1_5_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, -15);
     },
     LessonState{{-15}, {}}},
    // Where the bar went first shows in the carriers at the depletion
    // strip's edges: the walk names every turn.
    {"minus_1_5_V_after_minus_3_0_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, -30);
         StepScrollBarTo(form, -15);
     },
     LessonState{{-30, -15}, {}}},
    {"to_and_fro",
     [](TForm1& form) {
         FormJunction(form);
         for (int position : {-5, -2, -20, 3, -25, -10})
             StepScrollBarTo(form, position);
     },
     LessonState{{-5, -2, -20, 3, -25, -10}, {}}},
    // At 0,6 V every carrier is home: the walk begins there anew.
    {"minus_1_5_V_after_0_6_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, -30);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 4);
         StepScrollBarTo(form, -15);
     },
     LessonState{{6, -15}, {}}},
    {"jumps",
     [](TForm1& form) {
         FormJunction(form);
         JumpScrollBarTo(form, -30);
         JumpScrollBarTo(form, -12);
         JumpScrollBarTo(form, -14);
     },
     LessonState{{-30, -12, -14}, {}}},
    {"plus_0_8_V_tick_12",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 12);
     },
     LessonState{{8}, 12}},
    // Ticks at 0,7 V and at 0,8 V are alike.
    {"plus_0_7_V_then_0_8_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 7);
         TickCurrent(form, 4);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 3);
     },
     LessonState{{8}, 7}},
    // At 0,6 V every carrier goes home; the strips keep their phase, and
    // the current has come round to it after 200 ticks more.
    {"plus_0_8_V_after_0_6_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 5);
         StepScrollBarTo(form, 6);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 200);
     },
     {}},
    // A current that ran for long: a link of fewer ticks.
    {"plus_0_8_V_tick_2000",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
         TickCurrent(form, 2000);
     },
     LessonState{{8}, 2000 % 888}},
};

INSTANTIATE_TEST_SUITE_P(Walks, LessonStateTest, testing::ValuesIn(walks),
                         [](const testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

} // namespace
