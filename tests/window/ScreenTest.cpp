// What the screen shows while a lesson runs: after every event, once the
// event loop has painted what the handlers moved (posted events delivered, no
// timer run), the screen equals a fresh grab of the whole window. The grab
// draws everything anew; the screen is built from partial repaints, where
// the band diagram under moving carriers comes from its last drawing.

#include "app/TForm1.h"
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/ScrollBar.h"

#include <QBackingStore>
#include <QCoreApplication>

#include <functional>

namespace {

struct Walk {
    const char* name;
    std::function<void(TForm1&)> prepare;
    std::function<void(TForm1&)> event;
    int events;
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

const Walk walks[] = {
    {"formation_ticks", [](TForm1& form) { ClickButton1(form); }, [](TForm1& form) { TickFormation(form, 1); }, 7},
    {"steps_down_to_minus_3_0_V", [](TForm1& form) { FormJunction(form); },
     [](TForm1& form) { StepScrollBarTo(form, form.ScrollBar1->position() - 1); }, 30},
    {"steps_up_to_plus_0_8_V", [](TForm1& form) { FormJunction(form); },
     [](TForm1& form) { StepScrollBarTo(form, form.ScrollBar1->position() + 1); }, 8},
    {"current_ticks_at_plus_0_8_V",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
     },
     [](TForm1& form) { TickCurrent(form, 1); }, 16},
};

class ScreenTest : public WindowTest, public testing::WithParamInterface<Walk> {
protected:
    QImage screen() const
    {
        QCoreApplication::sendPostedEvents();
        const auto* image = dynamic_cast<QImage*>(form->backingStore()->paintDevice());
        if (!image)
            return {};
        const QRect client(form->client()->mapTo(form.get(), QPoint(0, 0)), form->client()->size());
        return image->copy(client).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(ScreenTest, AfterEveryEventEqualsAFreshGrab)
{
    const Walk& walk = GetParam();
    walk.prepare(*form);
    for (int event = 1; event <= walk.events; ++event) {
        walk.event(*form);
        ASSERT_FALSE(HasFailure()) << "the lesson went astray at event " << event;
        const QImage shown = screen();
        ASSERT_FALSE(shown.isNull());
        ASSERT_EQ(shown, grabClient().convertToFormat(QImage::Format_RGB32)) << "after event " << event;
    }
}

INSTANTIATE_TEST_SUITE_P(Lesson, ScreenTest, testing::ValuesIn(walks),
                         [](const testing::TestParamInfo<Walk>& info) { return info.param.name; });

} // namespace
