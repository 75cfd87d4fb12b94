/*
 * Drives the scroll bar through code, mouse, keyboard and the accessibility interface, and checks
 * which positions its change handler sees. The scene installs a handler that logs the position and
 * enabled state at each call and counts calls where the thumb is elsewhere. The tests compare that
 * log with the list of positions between start and end, so a skipped, repeated or late change
 * shows up. Mouse targets are taken from the style at the moment of use, because they move with
 * the thumb. The last two tests cover the context menu, and focus while disabled.
 */
#include "toolkit/Form.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The scroll bar of the control panel, with the places of its parts.
class ProbedBar : public ScrollBar {
public:
    explicit ProbedBar(QWidget* parent)
        : ScrollBar(parent, -30, 8)
    {
        setGeometry(0, 0, 121, 17);
    }

    // The option is filled anew at each call, so the rectangle follows the present position of the
    // thumb. A rectangle kept from before a move may no longer fit.
    QRect rectOf(QStyle::SubControl part) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    }
    QPoint centreOf(QStyle::SubControl part) const { return rectOf(part).center(); }
};

// A shown window holding one scroll bar that logs what every change sees.
struct BarScene {
    // Owns the bar through Qt's parent relation, so `bar` is valid only as long as this window. It
    // must be declared before `bar`, whose initializer uses it.
    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    ProbedBar* bar = new ProbedBar(top.get());
    // Position and enabled state as seen by each change handler call.
    std::vector<std::pair<int, bool>> seen;
    // Change handler calls that found the thumb elsewhere than the position.
    int thumbsAstray = 0;

    explicit BarScene(int start, bool enabled = true)
    {
        top->resize(121, 17);
        bar->setPosition(start);
        bar->setEnabled(enabled);
        // Installed after the start position and enabled state are set, so that this preparation
        // is not logged. The handler keeps `this`, so a scene must stay where it was made.
        bar->onChange = [this] {
            seen.emplace_back(bar->position(), bar->isEnabled());
            // While a bar moves, the thumb's place and the stored value can differ. The handler
            // must find them equal at each intermediate position.
            if (bar->sliderPosition() != bar->position())
                ++thumbsAstray;
        };
    }

    void show()
    {
        top->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top.get()));
    }

    std::vector<int> positionsSeen() const
    {
        std::vector<int> positions;
        for (const auto& [position, enabled] : seen)
            positions.push_back(position);
        return positions;
    }
};

// A window half as wide as its one component, so that it shows a horizontal scroll bar.
class NarrowForm : public Form {
public:
    NarrowForm()
    {
        (new QWidget(client()))->setGeometry(0, 0, 400, 10);
        // The component is 400 wide and the window 200, so half of it does not fit.
        placeWindow(0, 0, QSize(200, 100));
    }
};

void click(ProbedBar& bar, QStyle::SubControl part)
{
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.centreOf(part));
}

// Every position after `from` up to and including `to`, in order.
std::vector<int> walk(int from, int to)
{
    // walk(0, -3) gives -1, -2, -3. With equal ends the loop does not run and the list is empty,
    // which stands for "no change expected".
    std::vector<int> positions;
    const int step = to > from ? 1 : -1;
    for (int position = from; position != to;)
        positions.push_back(position += step);
    return positions;
}

} // namespace

TEST(ScrollBar, WritingThePositionClampsEnablesAndRunsTheChangeAtEachPositionOnTheWay)
{
    struct Row {
        const char* name;
        int start;
        bool enabled;
        int written;
        int stored;
    };
    // Each row gives the start, whether the bar is enabled, the value written and the value that
    // must be stored. Writing 50 stores 8 and writing -99 stores -30.
    const Row rows[] = {
        {"NewValueWhileDisabled", -12, false, 0, 0},
        {"NextValueWhileEnabled", 0, true, -1, -1},
        {"PresentValueWhileDisabled", 0, false, 0, 0},
        {"PresentValueWhileEnabled", 5, true, 5, 5},
        {"AboveMaxClampsToMax", 0, false, 50, 8},
        {"BelowMinClampsToMin", 0, true, -99, -30},
        {"AboveMaxAtMax", 8, false, 9, 8},
        {"BelowMinAtMin", -30, true, -31, -30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BarScene scene(row.start, row.enabled);
        scene.bar->setPosition(row.written);
        // Each entry expects `true`, also in the rows that start disabled: the bar has to be
        // enabled before the first handler call, not after the last. From -12 to 0 that makes
        // twelve entries.
        std::vector<std::pair<int, bool>> expected;
        for (int position : walk(row.start, row.stored))
            expected.emplace_back(position, true);
        EXPECT_EQ(scene.seen, expected);
        EXPECT_EQ(scene.thumbsAstray, 0);
        EXPECT_EQ(scene.bar->position(), row.stored);
        // Only a real move enables the bar. Writing 9 to a disabled bar at 8 is clamped to 8,
        // changes nothing and leaves it disabled.
        EXPECT_EQ(scene.bar->isEnabled(), row.start != row.stored || row.enabled);
    }
}

TEST(ScrollBar, EachUserCommandThatMovesThePositionRaisesOneChange)
{
    using Command = std::function<void(ProbedBar&)>;
    // The inner lambda is called long after this one has returned, so it must hold `part` by
    // value. The same goes for the key below.
    const auto clickOn = [](QStyle::SubControl part) { return [=](ProbedBar& bar) { click(bar, part); }; };
    const auto press = [](Qt::Key key) { return [=](ProbedBar& bar) { QTest::keyClick(&bar, key); }; };
    struct Row {
        const char* name;
        int start;
        Command command;
        int expected;
    };
    // A page moves by one position, just as a line does. The rows that start at -30 or 8 push
    // against the end and must raise no change at all.
    const Row rows[] = {
        {"LeftArrow", 0, clickOn(QStyle::SC_ScrollBarSubLine), -1},
        {"RightArrow", 0, clickOn(QStyle::SC_ScrollBarAddLine), 1},
        {"TroughLeftOfThumb", 0, clickOn(QStyle::SC_ScrollBarSubPage), -1},
        {"TroughRightOfThumb", 0, clickOn(QStyle::SC_ScrollBarAddPage), 1},
        {"KeyLeft", 0, press(Qt::Key_Left), -1},
        {"KeyRight", 0, press(Qt::Key_Right), 1},
        {"KeyUp", 0, press(Qt::Key_Up), -1},
        {"KeyDown", 0, press(Qt::Key_Down), 1},
        {"KeyPageUp", 0, press(Qt::Key_PageUp), -1},
        {"KeyPageDown", 0, press(Qt::Key_PageDown), 1},
        {"LeftArrowAtMin", -30, clickOn(QStyle::SC_ScrollBarSubLine), -30},
        {"RightArrowAtMax", 8, clickOn(QStyle::SC_ScrollBarAddLine), 8},
        {"KeyLeftAtMin", -30, press(Qt::Key_Left), -30},
        {"KeyPageUpAtMin", -30, press(Qt::Key_PageUp), -30},
        {"KeyHomeAtMin", -30, press(Qt::Key_Home), -30},
        {"KeyRightAtMax", 8, press(Qt::Key_Right), 8},
        {"KeyPageDownAtMax", 8, press(Qt::Key_PageDown), 8},
        {"KeyEndAtMax", 8, press(Qt::Key_End), 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BarScene scene(row.start);
        scene.show();
        row.command(*scene.bar);
        // Lets events that are still queued run, so that a late second change would be in the log
        // before it is checked.
        QTest::qWait(10);
        EXPECT_EQ(scene.bar->position(), row.expected);
        // This constructor takes a count and a value: no entries when the bar stays where it is,
        // otherwise one entry with the new position.
        const std::vector<int> expected(row.expected == row.start ? 0 : 1, row.expected);
        EXPECT_EQ(scene.positionsSeen(), expected);
    }
}

TEST(ScrollBar, ThumbDragRaisesOneChangePerPositionPassed)
{
    struct Row {
        const char* name;
        int step;
        int expected;
        bool fast;
    };
    // The step is in pixels per mouse move. Steps of 2 pass through the trough bit by bit; the
    // step of -200 leaves the bar in a single move.
    const Row rows[] = {
        {"SlowDragToMin", -2, -30, false},
        {"SlowDragToMax", 2, 8, false},
        {"FastDragToMin", -200, -30, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BarScene scene(0);
        scene.show();
        ProbedBar& bar = *scene.bar;
        QPoint at = bar.centreOf(QStyle::SC_ScrollBarSlider);
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, at);
        // Positions as seen from outside after each mouse move, without repeats. This is kept
        // apart from the handler's log, since one mouse move may cover many positions.
        std::vector<int> reached;
        // The drag goes on 20 pixels past either end, so the thumb is sure to be pushed against
        // its limit.
        while (at.x() > -20 && at.x() < bar.width() + 20) {
            at.rx() += row.step;
            QTest::mouseMove(&bar, at);
            // Before anything is recorded, the comparison is with the start position 0.
            if (bar.position() != (reached.empty() ? 0 : reached.back()))
                reached.push_back(bar.position());
        }
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(bar.position(), row.expected);
        EXPECT_EQ(scene.positionsSeen(), walk(0, row.expected)) << "one change per position, each seeing it stored";
        EXPECT_EQ(scene.thumbsAstray, 0);
        // The press is inside a bar 121 pixels wide, so one step of -200 ends below -20 and stops
        // the loop. `reached` then holds just -30, while the handler must have seen all thirty
        // positions from -1 to -30.
        if (row.fast)
            EXPECT_EQ(reached.size(), 1u) << "the mouse skips positions, the bar does not";
        else
            EXPECT_GT(reached.size(), 5u);
    }
}

TEST(ScrollBar, EveryJumpPassesEachPositionOnTheWay)
{
    using Command = std::function<void(ProbedBar&)>;
    const auto press = [](Qt::Key key) { return [=](ProbedBar& bar) { QTest::keyClick(&bar, key); }; };
    // A middle click places the thumb's centre where it is made: here at one end of the trough.
    const auto middleClickAtEnd = [](Qt::Edge end) {
        return [=](ProbedBar& bar) {
            const QRect trough = bar.rectOf(QStyle::SC_ScrollBarGroove);
            // One pixel inside the trough, so the click still hits it. The thumb's centre cannot
            // get that close to the end, so the position stops at the limit.
            const int x = end == Qt::LeftEdge ? trough.left() + 1 : trough.right() - 1;
            QTest::mouseClick(&bar, Qt::MiddleButton, Qt::NoModifier, QPoint(x, trough.center().y()));
        };
    };
    // Assertions that end a function need one that returns void. These stop the command before a
    // null pointer is used, and the checks after it still run.
    const auto accessibleValue = [](int value) {
        return [=](ProbedBar& bar) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
            ASSERT_NE(accessible, nullptr);
            ASSERT_NE(accessible->valueInterface(), nullptr);
            accessible->valueInterface()->setCurrentValue(value);
        };
    };
    struct Row {
        const char* name;
        int start;
        Command command;
        int expected;
    };
    // The starts differ so that both directions and the full range occur. Home from 8 must raise
    // 38 changes, the accessible value from 4 to -20 raises 24, and the last row only one.
    const Row rows[] = {
        {"KeyHome", 0, press(Qt::Key_Home), -30},
        {"KeyEnd", 0, press(Qt::Key_End), 8},
        {"KeyHomeFromMax", 8, press(Qt::Key_Home), -30},
        {"KeyEndFromMin", -30, press(Qt::Key_End), 8},
        {"MiddleClickAtTheLeftEnd", 0, middleClickAtEnd(Qt::LeftEdge), -30},
        {"MiddleClickAtTheRightEnd", -12, middleClickAtEnd(Qt::RightEdge), 8},
        {"AccessibleValueDown", 4, accessibleValue(-20), -20},
        {"AccessibleValueUp", -20, accessibleValue(7), 7},
        {"AccessibleValueOneStep", 7, accessibleValue(6), 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BarScene scene(row.start);
        scene.show();
        row.command(*scene.bar);
        QTest::qWait(10);
        EXPECT_EQ(scene.bar->position(), row.expected);
        // Other than for the single steps tested above, the log must hold the whole way and not
        // just the end.
        EXPECT_EQ(scene.positionsSeen(), walk(row.start, row.expected));
        EXPECT_EQ(scene.thumbsAstray, 0) << "the thumb stands at each position as its change runs";
    }
}

TEST(ScrollBar, RightClickOpensNoMenuAndMovesNothing)
{
    // The bar of the control panel, and the window's own bar when the window is too narrow.
    struct Row {
        const char* name;
        std::function<QScrollBar*(QWidget& top)> create;
    };
    const Row rows[] = {
        {"ScrollBar", [](QWidget& top) { return new ProbedBar(&top); }},
        {"WindowScrollBar",
         [](QWidget& top) {
             // Once it has `top` as parent, the form is deleted with it. The bar returned belongs
             // to the scroll area inside the form.
             auto* form = new NarrowForm;
             form->setParent(&top);
             return form->findChild<QScrollArea*>()->horizontalScrollBar();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget top;
        top.resize(200, 100);
        QScrollBar* bar = row.create(top);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        ASSERT_TRUE(bar->isVisible());
        const int position = bar->value();
        QWidget* menu = nullptr;
        // A menu would run its own event loop; note it and close it from there.
        QTimer::singleShot(50, &top, [&] {
            menu = QApplication::activePopupWidget();
            if (menu)
                menu->close();
        });
        // Three quarters along the bar and half way down, in the coordinates of `top`, because the
        // click below goes to the window.
        const QPoint onTheBar = bar->mapTo(&top, QPoint(bar->width() * 3 / 4, bar->height() / 2));
        // Sent to the window and not to the widget, so Qt delivers it like a real click and makes
        // the context menu request from it. A click sent straight to the widget would bring no
        // such request.
        QTest::mouseClick(top.windowHandle(), Qt::RightButton, Qt::NoModifier, onTheBar);
        // Longer than the timer's 50 ms, so it has looked for a menu before the check.
        QTest::qWait(100);
        EXPECT_EQ(menu, nullptr);
        EXPECT_EQ(bar->value(), position);
    }
}

TEST(ScrollBar, IgnoresTheUserAndTheFocusWhileDisabled)
{
    QWidget top;
    top.resize(200, 60);
    auto* button = new PushButton(&top);
    button->setGeometry(0, 0, 75, 25);
    auto* bar = new ProbedBar(&top);
    bar->move(0, 30);
    bar->setEnabled(false);
    int changes = 0;
    bar->onChange = [&] { ++changes; };
    top.show();
    // Waits for an active window and not just an exposed one, since a widget has keyboard focus
    // only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&top));
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());

    // Both events are sent to the bar itself, so it is the disabled state and not the missing
    // focus that must stop them.
    click(*bar, QStyle::SC_ScrollBarSubLine);
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(bar->position(), 0);
    EXPECT_EQ(changes, 0);
    bar->setFocus();
    EXPECT_FALSE(bar->hasFocus());
    // With the bar disabled the button is the only stop for Tab, so the focus comes back to it.
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_TRUE(button->hasFocus()) << "Tab passes over the disabled bar";

    // The same key press now reaches the bar, which shows that it was the disabled state that kept
    // it out of the Tab order.
    bar->setEnabled(true);
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_TRUE(bar->hasFocus());
}
