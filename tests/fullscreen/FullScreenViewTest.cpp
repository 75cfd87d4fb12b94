// The full-screen view on a screen of 1920 x 1080, as a teacher's projector
// shows it: the client area scaled uniformly and centred, driven with the
// mouse and the keys, read by a screen reader as in the window, and left
// again for the window at its place and size.

#include "tests/support/AccessibilityEvents.h"
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"

#include "toolkit/PaintBox.h"
#include "toolkit/Picture.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointingDevice>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The components' extent, which the view fits to the screen.
constexpr QSize SceneSize(900, 601);

class FullScreenViewTest : public WindowTest {
protected:
    // A key as the user presses it: to the widget that has the keyboard.
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Where a component's point lies on the screen's view.
    QPoint onView(const QWidget* component, QPoint point) const
    {
        const QPoint inClient = component->mapTo(form->client(), point);
        return form->scalingView()->mapFromScene(QPointF(inClient) + QPointF(0.5, 0.5));
    }

    // What a screen reader reads, in order, of everything with a name under
    // the window: role, name, description and value. The window's own
    // containers around the client area are left out.
    std::vector<std::string> readOut() const
    {
        std::vector<std::string> lines;
        read(QAccessible::queryAccessibleInterface(form.get()), lines);
        return lines;
    }

    static void read(QAccessibleInterface* node, std::vector<std::string>& lines)
    {
        if (!node || node->state().invisible)
            return;
        if (!node->text(QAccessible::Name).isEmpty()) {
            std::string line = std::to_string(node->role()) + " " + node->text(QAccessible::Name).toStdString() + " | "
                             + node->text(QAccessible::Description).toStdString();
            if (QAccessibleValueInterface* value = node->valueInterface())
                line += " = " + value->currentValue().toString().toStdString();
            lines.push_back(line);
        }
        for (int i = 0; i < node->childCount(); ++i)
            read(node->child(i), lines);
    }
};

TEST_F(FullScreenViewTest, FillsTheScreenAndIsDrivenWithMouseAndKeys)
{
    ASSERT_EQ(form->screen()->geometry(), QRect(0, 0, 1920, 1080));
    const QRect normal = form->geometry();

    // F11: the whole screen, the scene scaled by the smaller of the two
    // ratios and centred across.
    press(Qt::Key_F11);
    ASSERT_TRUE(form->inFullScreenView());
    EXPECT_EQ(form->geometry(), QRect(0, 0, 1920, 1080));
    const qreal scale = 1080.0 / SceneSize.height();
    const QGraphicsView* view = form->scalingView();
    EXPECT_DOUBLE_EQ(view->transform().m11(), scale);
    EXPECT_DOUBLE_EQ(view->transform().m22(), scale);
    const QPointF sceneCorner = view->mapFromScene(QPointF(0, 0));
    EXPECT_NEAR(sceneCorner.x(), (1920 - SceneSize.width() * scale) / 2, 1.0);
    EXPECT_NEAR(sceneCorner.y(), 0, 1.0);
    const QPointF farCorner = view->mapFromScene(QPointF(SceneSize.width(), SceneSize.height()));
    EXPECT_NEAR(farCorner.y(), 1080, 1.0);

    // A click on START, where the scaled button shows.
    QWidget* viewport = form->scalingView()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, onView(form->Button1, form->Button1->rect().center()));
    EXPECT_EQ(form->State.Started, 1);
    EXPECT_EQ(form->Button1->text(), QStringLiteral("STOP"));
    TickFormation(*form, 7);

    // Tab to the scroll bar and one step to the right: +0,1 V.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), viewport->parentWidget());
    EXPECT_TRUE(form->ScrollBar1->hasFocus());
    press(Qt::Key_Right);
    EXPECT_EQ(form->ScrollBar1->value(), 1);
    EXPECT_EQ(form->State.ScrollPosition, 1);

    // The screen reader reads the same in both views: the scroll bar with its value in volts among the rest.
    const std::vector<std::string> inFullScreen = readOut();
    EXPECT_NE(std::find(inFullScreen.begin(), inFullScreen.end(), "3 Vnější napětí | 0,1 V = 0.1"), inFullScreen.end());

    // F11 again: the window at its place and size, the scroll bar still with the keyboard.
    press(Qt::Key_F11);
    EXPECT_FALSE(form->inFullScreenView());
    EXPECT_EQ(form->geometry(), normal);
    EXPECT_TRUE(form->ScrollBar1->hasFocus());
    EXPECT_EQ(readOut(), inFullScreen);

    // Esc leaves the full-screen view too, and does nothing in the window.
    press(Qt::Key_F11);
    ASSERT_TRUE(form->inFullScreenView());
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->inFullScreenView());
    EXPECT_EQ(form->geometry(), normal);
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->inFullScreenView());
    EXPECT_EQ(form->geometry(), normal);
}

// START tapped on an interactive whiteboard, where the scaled button shows:
// once the finger lifts the button is drawn as after a click with nothing
// over it, as on a phone. A mouse over it lights it up.
TEST_F(FullScreenViewTest, ATapLeavesTheButtonUnhoveredAMouseOverItLightsItUp)
{
    press(Qt::Key_F11);
    ASSERT_TRUE(form->inFullScreenView());
    QWindow* window = form->windowHandle();
    const QPoint button = form->scalingView()->viewport()->mapTo(
        form.get(), onView(form->Button1, form->Button1->rect().center()));
    // A touch screen of the test's own, gone with the test.
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    QTest::touchEvent(window, finger.get()).press(0, button, window);
    QTest::touchEvent(window, finger.get()).release(0, button, window);
    QApplication::processEvents();
    ASSERT_EQ(form->State.Started, 1) << "the tap pressed START";
    EXPECT_FALSE(form->Button1->underMouse());

    QTest::mouseMove(window, button + QPoint(0, 100));
    QTest::mouseMove(window, button);
    QApplication::processEvents();
    EXPECT_TRUE(form->Button1->underMouse());
}

TEST_F(FullScreenViewTest, FollowsTheWindowStateAndTellsTheScreenReader)
{
    const QRect normal = form->geometry();
    AccessibilityEvents events;

    // F11 held down: one switch, however long the key repeats, whether Qt
    // marks the repeats or, where the X server's release and press reached
    // it apart, gives them as a release and a press at the same moment.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    quint64 now = 1000;
    const auto send = [focus, &now](QEvent::Type type, bool autoRepeat) {
        QKeyEvent key(type, Qt::Key_F11, Qt::NoModifier, QString(), autoRepeat);
        key.setTimestamp(now);
        QApplication::sendEvent(focus, &key);
    };
    send(QEvent::KeyPress, false);
    for (const bool marked : {true, true, false, false, true}) {
        now += 40;
        send(QEvent::KeyRelease, marked);
        send(QEvent::KeyPress, marked);
    }
    now += 40;
    send(QEvent::KeyRelease, false);
    ASSERT_TRUE(form->inFullScreenView());
    // The screen reader hears that the window's children changed.
    EXPECT_EQ(events.count(QAccessible::ObjectReorder, form.get()), 1);

    // The window manager ends full screen by itself: the window shows the
    // client area again, in the state the window manager gave it.
    events.clear();
    form->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(form->inFullScreenView());
    EXPECT_EQ(form->scalingView(), nullptr);
    EXPECT_TRUE(form->client()->isVisibleTo(form.get()));
    EXPECT_EQ(events.count(QAccessible::ObjectReorder, form.get()), 1);
    form->setGeometry(normal);

    // A maximised window comes back maximised, by F11 and by Esc.
    for (const Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        form->showMaximized();
        press(Qt::Key_F11);
        ASSERT_TRUE(form->inFullScreenView());
        press(leave);
        EXPECT_FALSE(form->inFullScreenView());
        EXPECT_TRUE(form->isMaximized()) << "left by key " << leave;
    }
    // And a normal window at its place and size.
    form->showNormal();
    form->setGeometry(normal);
    press(Qt::Key_F11);
    press(Qt::Key_F11);
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->geometry(), normal);
}

TEST_F(FullScreenViewTest, PicturesAreDrawnAtTheViewsScale)
{
    press(Qt::Key_F11);
    ASSERT_TRUE(form->inFullScreenView());
    // The electron of Image41 drawn at the view's scale: its 12 x 12 cells
    // cover about 21.6 device pixels each way, in the grid's colours only.
    const QImage screen = form->scalingView()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint corner = onView(form->Image41, QPoint(0, 0));
    const QPoint far = onView(form->Image41, QPoint(11, 11));
    EXPECT_NEAR(far.x() - corner.x(), 11 * 1080.0 / SceneSize.height(), 1.5);
    for (int y = corner.y(); y < far.y(); ++y) {
        for (int x = corner.x(); x < far.x(); ++x) {
            const QRgb colour = screen.pixel(x, y);
            ASSERT_TRUE(colour == 0xFF000000 || colour == 0xFFFD871C || colour == 0xFFFFFFFF)
                << "a blended colour " << std::hex << colour << " at " << std::dec << x << "," << y;
        }
    }
}

// The view has no caption to say the lesson is paused: the white beside the
// window says it, where the class sees it, and the window's pixels stay.
TEST_F(FullScreenViewTest, ThePauseShowsBesideTheWindow)
{
    const auto screen = [this] { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    press(Qt::Key_F11);
    ASSERT_TRUE(form->inFullScreenView());
    // Where the window shows, with the device pixels its edges share.
    const QRect shown =
        form->scalingView()->mapFromScene(QRectF(QPointF(0, 0), SceneSize)).boundingRect().adjusted(-1, -1, 1, 1);
    // Whether the screen is white around the window.
    const auto around = [&](QImage image) {
        QPainter(&image).fillRect(shown, Qt::white);
        QImage white(image.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        return image == white;
    };
    const QImage going = screen();
    ASSERT_TRUE(around(going)) << "the screen is not white around the window";

    // P: the pause shows in the white, the window as it was.
    press(Qt::Key_P);
    const QImage paused = screen();
    EXPECT_FALSE(around(paused)) << "nothing in the white says the lesson is paused";
    EXPECT_TRUE(paused.copy(shown) == going.copy(shown)) << "the pause changed the window's pixels";
    // P again: gone.
    press(Qt::Key_P);
    EXPECT_TRUE(screen() == going);

    // Paused in the window, then full screen: the view says so from the start.
    press(Qt::Key_F11);
    press(Qt::Key_P);
    press(Qt::Key_F11);
    EXPECT_TRUE(screen() == paused);
    press(Qt::Key_P);
}

} // namespace

namespace {

// The teacher's keys and the context menu work in the full-screen view as in the window.
TEST_F(FullScreenViewTest, TheTeachersToolsWorkInTheView)
{
    press(Qt::Key_F11);
    ASSERT_TRUE(form->inFullScreenView());

    // The picture is the window's, whatever the view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QImage golden(QStringLiteral(PN_GOLDEN_DIR "/x2/start.png"));
    EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32)
                == golden.convertToFormat(QImage::Format_RGB32));

    press(Qt::Key_P);
    EXPECT_EQ(form->windowTitle(), "P-N přechod – pozastaveno");
    press(Qt::Key_Pause);
    EXPECT_EQ(form->windowTitle(), "P-N přechod");

    // A right click on the view, over the band diagram.
    QWidget* viewport = form->scalingView()->viewport();
    const QPoint at = onView(form->PaintBox1, QPoint(100, 100));
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QMenu* menu = ShownMenu();
    ASSERT_NE(menu, nullptr);
    menu->hide();

    press(Qt::Key_F1);
    EXPECT_NE(ShownWindow("Nápověda – P-N přechod"), nullptr);
    EXPECT_TRUE(form->inFullScreenView());
}

} // namespace

namespace {

// What the view shows while a lesson runs: after every event, once the event
// loop has painted what the handlers changed, the client area on the screen
// equals the client area drawn afresh at the view's scale. The screen is
// built from the repaints of what changed; the fresh picture draws every
// component again.
struct ViewWalk {
    const char* name;
    std::function<void(TForm1&)> prepare;
    // The event of the given number, from 1.
    std::function<void(TForm1&, int)> event;
    int events;
};

void PrintTo(const ViewWalk& walk, std::ostream* out) { *out << walk.name; }

const ViewWalk viewWalks[] = {
    {"start_and_formation_ticks", [](TForm1&) {},
     [](TForm1& form, int event) { event == 1 ? ClickButton1(form) : TickFormation(form, 1); }, 8},
    {"steps_down_to_minus_3_0_V", [](TForm1& form) { FormJunction(form); },
     [](TForm1& form, int) { StepScrollBarTo(form, form.ScrollBar1->position() - 1); }, 30},
    {"steps_up_to_plus_0_8_V", [](TForm1& form) { FormJunction(form); },
     [](TForm1& form, int) { StepScrollBarTo(form, form.ScrollBar1->position() + 1); }, 8},
    {"current_ticks_at_plus_0_8_V_then_stop",
     [](TForm1& form) {
         FormJunction(form);
         StepScrollBarTo(form, 8);
     },
     [](TForm1& form, int event) { event <= 16 ? TickCurrent(form, 1) : ClickButton1(form); }, 17},
};

// Where two pictures of one size differ: how many pixels, within which rectangle.
std::string Difference(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return "pictures of different sizes";
    int count = 0;
    QRect within;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                ++count;
                within |= QRect(x, y, 1, 1);
            }
        }
    }
    return std::to_string(count) + " pixels differ within " + std::to_string(within.width()) + " x "
         + std::to_string(within.height()) + " at " + std::to_string(within.x()) + "," + std::to_string(within.y());
}

class ViewScreenTest : public FullScreenViewTest, public testing::WithParamInterface<ViewWalk> {
protected:
    // Where the client area shows in the view, with the device pixels its
    // edges share with the white around it.
    QRect shownClient() const
    {
        return form->scalingView()
            ->mapFromScene(QRectF(QPointF(0, 0), SceneSize))
            .boundingRect()
            .adjusted(-1, -1, 1, 1)
            .intersected(form->scalingView()->viewport()->rect());
    }

    // The client area's part of the window's backing store, once the event
    // loop has run what it holds: the posted events and the view's updates
    // on zero timers.
    QImage screen() const
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        const auto* image = dynamic_cast<QImage*>(form->backingStore()->paintDevice());
        if (!image)
            return {};
        const QPoint viewport = form->scalingView()->viewport()->mapTo(form.get(), QPoint(0, 0));
        return image->copy(shownClient().translated(viewport)).convertToFormat(QImage::Format_RGB32);
    }

    // The client area drawn whole at the view's scale and place, on the view's colour.
    QImage fresh() const
    {
        const QGraphicsView* view = form->scalingView();
        QImage image(view->viewport()->size(), QImage::Format_RGB32);
        image.fill(view->backgroundBrush().color());
        QPainter painter(&image);
        painter.setTransform(view->viewportTransform());
        form->client()->render(&painter, QPoint(), QRegion(form->client()->rect()));
        painter.end();
        return image.copy(shownClient());
    }
};

TEST_P(ViewScreenTest, AfterEveryEventEqualsAFreshRender)
{
    const ViewWalk& walk = GetParam();
    walk.prepare(*form);
    press(Qt::Key_F11);
    ASSERT_TRUE(form->inFullScreenView());
    // The lesson's timers held: only the walk's events change the lesson.
    press(Qt::Key_P);
    ASSERT_TRUE(screen() == fresh()) << "when the view opened: " << Difference(screen(), fresh());
    for (int event = 1; event <= walk.events; ++event) {
        walk.event(*form, event);
        ASSERT_FALSE(HasFailure()) << "the lesson went astray at event " << event;
        const QImage shown = screen();
        const QImage drawn = fresh();
        ASSERT_TRUE(shown == drawn) << "after event " << event << ": " << Difference(shown, drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Lesson, ViewScreenTest, testing::ValuesIn(viewWalks),
                         [](const testing::TestParamInfo<ViewWalk>& info) { return info.param.name; });

} // namespace
