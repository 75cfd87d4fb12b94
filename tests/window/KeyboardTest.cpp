/*
 * Works the window through its focus and keys, and checks that a key press, however long it is
 * held, switches START or STOP once, and that the focused control carries a mark inside its own
 * bounds. Presses go as raw key events to the focus widget, and the window's state is read after
 * each press. The mark is found by comparing grabs of the client area with one taken while nothing
 * had the focus. Both tests first wait for the window to be active, because an inactive window has
 * no focus widget.
 */
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <functional>

namespace {

// One press of a key on the widget holding the focus, held for `repeats`
// auto-repeats as the windowing system delivers them, then released.
void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(focus, &event);
    };
    // Five repeats give six presses and six releases, of which just the first press and the last
    // release are not flagged as auto-repeats.
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

// The pixels in which two grabs differ.
QRect differingArea(const QImage& a, const QImage& b, int* count)
{
    QRect area;
    *count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                // A null rectangle united with a pixel is that pixel, so the area grows from
                // nothing: pixels (50, 60) and (53, 61) give a 4 x 2 rectangle at (50, 60).
                area |= QRect(x, y, 1, 1);
                ++*count;
            }
        }
    }
    return area;
}

class KeyboardTest : public WindowTest {};

TEST_F(KeyboardTest, ReturnEnterAndSpacePressTheFocusedButtonOncePerPress)
{
    struct Row {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int repeats;
    };
    const Row rows[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 0},
        {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 0},
        {"Space", Qt::Key_Space, Qt::NoModifier, 0},
        {"ReturnHeld", Qt::Key_Return, Qt::NoModifier, 5},
        {"KeypadEnterHeld", Qt::Key_Enter, Qt::KeypadModifier, 5},
        {"SpaceHeld", Qt::Key_Space, Qt::NoModifier, 5},
    };
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The second press of a row takes the window back to the start state that the next row needs.
    // If auto-repeats counted, five of them would make six switches, an even number, and the first
    // check would find NotStarted instead of Forming.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(form->Button1->hasFocus());
        pressOnFocus(row.key, row.modifiers, row.repeats);
        EXPECT_TRUE(IsInState(*form, WindowState::Forming)) << "START pressed once";
        pressOnFocus(row.key, row.modifiers, row.repeats);
        EXPECT_TRUE(IsInState(*form, WindowState::NotStarted)) << "STOP pressed once";
    }
}

TEST_F(KeyboardTest, TheFocusedControlShowsAMarkWithinItsOwnRectangle)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    FormJunction(*form);
    form->Button1->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    const QImage unfocused = grabClient();

    // Focus given as a mouse click gives it, then moved with the keyboard.
    ScrollBar* bar = form->ScrollBar1;
    PushButton* button = form->Button1;
    struct Row {
        const char* name;
        QWidget* control;
        std::function<void()> focus;
    };
    // The order matters: each Tab or Backtab row sends its key to the control that the row before
    // left focused.
    const Row rows[] = {
        {"Button1ByClick", button, [=] { button->setFocus(Qt::MouseFocusReason); }},
        {"ScrollBar1ByClick", bar, [=] { bar->setFocus(Qt::MouseFocusReason); }},
        {"Button1ByTab", button, [=] { QTest::keyClick(bar, Qt::Key_Tab); }},
        {"ScrollBar1ByTab", bar, [=] { QTest::keyClick(button, Qt::Key_Tab); }},
        {"Button1ByBacktab", button, [=] { QTest::keyClick(bar, Qt::Key_Backtab); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.focus();
        ASSERT_TRUE(row.control->hasFocus());
        int count = 0;
        const QRect marked = differingArea(grabClient(), unfocused, &count);
        const QRect control(row.control->mapTo(form->client(), QPoint(0, 0)), row.control->size());
        // Two equal grabs fail here as well, since contains() is false for a null rectangle.
        EXPECT_TRUE(control.contains(marked)) << "the mark spans (" << marked.x() << ", " << marked.y() << ") "
                                              << marked.width() << " x " << marked.height();
        EXPECT_GT(count, 40) << "a mark along a rectangle, not a tint of a few pixels";
    }
}

} // namespace
