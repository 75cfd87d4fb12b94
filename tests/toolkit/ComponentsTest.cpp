/*
 * Checks the toolkit's components by showing them in small real windows and comparing pixels,
 * paint events and handler calls with expected values. A test builds a window of one plain colour,
 * adds components as its children, shows it and lets pending events run before it measures.
 * Results come from two sources: a grab paints the widgets anew, while the backing store holds
 * what has already been painted, so just the second can tell whether a change has reached the
 * screen. Table-driven tests build a fresh window for each row, so no state passes between rows. A
 * QApplication must exist before the tests run.
 */
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"

#include "tests/support/FixedPicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

const QRgb white = qRgb(255, 255, 255);
// One step of red away from white, so a transparent picture that matched its colour loosely would
// lose these pixels too and fail the test.
const QRgb nearWhite = qRgb(254, 255, 255);
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 160, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb black = qRgb(0, 0, 0);

// Sets the alpha byte to 255, as qRgb does, so that a pixel compares equal to the constants above
// whatever its image stores there: 0x00FF0000 becomes 0xFFFF0000, which is red.
QRgb rgbAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000u;
}

// A 24-bit bitmap from rows of colour letters: W white, N near-white, R red, G green.
QImage bitmap(std::initializer_list<const char*> rows)
{
    // The first row sets the width, so the list must not be empty and the other rows must be as
    // long as the first.
    const int width = static_cast<int>(std::strlen(*rows.begin()));
    QImage image(width, static_cast<int>(rows.size()), QImage::Format_RGB888);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x) {
            switch (row[x]) {
            case 'W': image.setPixel(x, y, white); break;
            case 'N': image.setPixel(x, y, nearWhite); break;
            case 'R': image.setPixel(x, y, red); break;
            // G has no case of its own: every letter other than W, N and R gives green.
            default: image.setPixel(x, y, green); break;
            }
        }
        ++y;
    }
    return image;
}

QImage solid(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// A top-level window with a plain background of one colour, holding the
// components under test.
std::unique_ptr<QWidget> window(int width, int height, QRgb background = white)
{
    // The caller owns the window, and the window owns the components created with it as parent, so
    // the tests keep plain pointers to them and delete nothing.
    auto widget = std::make_unique<QWidget>();
    QPalette colors = widget->palette();
    colors.setColor(QPalette::Window, QColor::fromRgb(background));
    widget->setPalette(colors);
    // Without this a child-free area would not be sure to show the palette's colour, and the pixel
    // checks beside the components rely on it.
    widget->setAutoFillBackground(true);
    widget->resize(width, height);
    return widget;
}

// Returns void because ASSERT_TRUE needs it. A failed wait is recorded and ends this function, but
// the calling test goes on.
void showAndSettle(QWidget& top)
{
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    // Runs the event loop a little longer, so that paints and layout still queued after the first
    // exposure are done before a test measures.
    QTest::qWait(20);
}

// The window as last painted into its backing store, without painting anything.
QImage backingStoreImage(QWidget& top)
{
    // The cast succeeds only where the platform paints into a QImage; elsewhere the caller gets a
    // null image. The copy keeps its pixels when the window paints again, so an image taken before
    // a step can be compared with one taken after it.
    auto* image = dynamic_cast<QImage*>(top.backingStore()->paintDevice());
    return image ? image->copy() : QImage();
}

// Counts the paint events of a widget and all its descendants.
class PaintCounter : public QObject {
public:
    // Watches the widgets that exist now; a child added later is not counted, so create the
    // counter after the components.
    explicit PaintCounter(QWidget& root)
    {
        // The root needs its own filter because findChildren returns its descendants without the
        // root itself.
        root.installEventFilter(this);
        for (QWidget* child : root.findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    // Processes events until a while passes without a paint.
    void waitUntilQuiet()
    {
        // Ends after the first 20 ms wait that adds no paint. With 5 paints at the start and 7
        // after the first wait, it waits again and stops if the count is still 7. A widget that
        // keeps repainting would keep it here.
        int before = 0;
        do {
            before = paints;
            QTest::qWait(20);
        } while (paints != before);
    }

    // Tests set this to zero just before the step they measure.
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, so counting does not stop the painting.
        return false;
    }
};

} // namespace

// Every kind of component on one shown window, created before the window is
// shown as the main window creates its components.
struct ComponentScene {
    // Must stay the first member: the initializers below use it as the parent, and members are
    // initialized in the order they are declared.
    std::unique_ptr<QWidget> top = window(200, 100);
    Picture* picture = new Picture(top.get());
    Picture* hidden = new Picture(top.get());
    Label* label = new Label(top.get());
    PushButton* button = new PushButton(top.get());
    ScrollBar* bar = new ScrollBar(top.get(), -30, 8);
    ScrollBar* disabledBar = new ScrollBar(top.get(), -30, 8);
    int changes = 0;

    ComponentScene()
    {
        picture->setPicture(always(solid(10, 10, red)), false);
        picture->setGeometry(5, 5, 10, 10);
        hidden->setPicture(always(solid(10, 10, red)), false);
        hidden->setGeometry(20, 5, 10, 10);
        hidden->hide();
        label->move(40, 5);
        label->setCaption("abc");
        button->setGeometry(80, 5, 60, 25);
        button->setCaption("START");
        bar->setGeometry(0, 50, 121, 17);
        // Stands at the maximum of the range -30 to 8, so that a write of 9 can be tested as one
        // that clamps to the present value.
        bar->setPosition(8);
        disabledBar->setGeometry(0, 75, 121, 17);
        disabledBar->setEnabled(false);
        // The handlers are set last, so the position written above is not counted as a change.
        // They capture this, so the scene must stay where it was built.
        bar->onChange = [this] { ++changes; };
        disabledBar->onChange = [this] { ++changes; };
    }
};

TEST(Components, WritingThePresentValueDoesNothingANewValueRepaints)
{
    struct Row {
        const char* name;
        std::function<void(ComponentScene&)> write;
        bool repaints;
        int changes;
    };
    // The first rows write the value already there and expect neither a paint nor a change. The
    // rows from NewLeft on write a new one; of these, NewTopOfHidden still expects no paint,
    // because the picture is not visible, and just NewPosition expects onChange to run.
    const Row rows[] = {
        {"LeftUnchanged", [](ComponentScene& s) { s.picture->setLeft(s.picture->left()); }, false, 0},
        {"TopUnchanged", [](ComponentScene& s) { s.picture->setTop(s.picture->top()); }, false, 0},
        {"VisibleOnShown", [](ComponentScene& s) { s.picture->setVisible(true); }, false, 0},
        {"HiddenOnHidden", [](ComponentScene& s) { s.hidden->setVisible(false); }, false, 0},
        {"LabelCaptionUnchanged", [](ComponentScene& s) { s.label->setCaption("abc"); }, false, 0},
        {"ButtonCaptionUnchanged", [](ComponentScene& s) { s.button->setCaption("START"); }, false, 0},
        {"EnabledOnEnabledBar", [](ComponentScene& s) { s.bar->setEnabled(true); }, false, 0},
        {"DisabledOnDisabledBar", [](ComponentScene& s) { s.disabledBar->setEnabled(false); }, false, 0},
        {"PositionUnchanged", [](ComponentScene& s) { s.bar->setPosition(8); }, false, 0},
        {"PositionClampedToThePresentMax", [](ComponentScene& s) { s.bar->setPosition(9); }, false, 0},
        {"PositionUnchangedWhileDisabled", [](ComponentScene& s) { s.disabledBar->setPosition(0); }, false, 0},
        {"NewLeft", [](ComponentScene& s) { s.picture->setLeft(6); }, true, 0},
        {"NewTopOfHidden", [](ComponentScene& s) { s.hidden->setTop(6); }, false, 0},
        {"Hide", [](ComponentScene& s) { s.picture->setVisible(false); }, true, 0},
        {"Show", [](ComponentScene& s) { s.hidden->setVisible(true); }, true, 0},
        {"NewLabelCaption", [](ComponentScene& s) { s.label->setCaption("abd"); }, true, 0},
        {"NewButtonCaption", [](ComponentScene& s) { s.button->setCaption("STOP"); }, true, 0},
        {"DisableBar", [](ComponentScene& s) { s.bar->setEnabled(false); }, true, 0},
        {"NewPosition", [](ComponentScene& s) { s.bar->setPosition(7); }, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ComponentScene scene;
        PaintCounter counter(*scene.top);
        showAndSettle(*scene.top);
        // Late paints caused by showing the window must be over before the count is reset, or they
        // would be taken for the effect of the write.
        counter.waitUntilQuiet();
        counter.paints = 0;
        row.write(scene);
        QTest::qWait(30);
        // Asks whether anything was painted, not how often, since Qt may merge or split paint
        // events. The handler calls are compared exactly.
        EXPECT_EQ(counter.paints > 0, row.repaints);
        EXPECT_EQ(scene.changes, row.changes);
    }
}

TEST(Picture, TransparentLeavesOutTheBottomLeftColourAndIsCutToItsRectangle)
{
    // The bottom left pixel is W, so white is the colour left out: the pixels at (1, 0), (2, 1)
    // and (0, 2). The two N pixels at (2, 0) and (3, 2) must stay.
    const QImage source = bitmap({"RWNG", "GRWR", "WGRN"});
    struct Row {
        const char* name;
        int width;
        int height;
        bool transparent;
    };
    // The sizes around the 4 by 3 bitmap show that it is neither stretched nor drawn outside the
    // picture's rectangle.
    const Row rows[] = {
        {"TransparentAsLargeAsItsBitmap", 4, 3, true},
        {"OpaqueAsLargeAsItsBitmap", 4, 3, false},
        {"LargerThanItsBitmap", 7, 5, true},
        {"SmallerThanItsBitmap", 3, 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto top = window(20, 20, blue);
        auto* picture = new Picture(top.get());
        picture->setGeometry(5, 5, row.width, row.height);
        picture->setPicture(always(source), row.transparent);
        showAndSettle(*top);
        const QImage shown = top->grab().toImage();
        // Goes beyond the largest picture, 7 by 5, so that anything drawn outside the rectangle is
        // found as well.
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool inBitmap = x < source.width() && y < source.height();
                const bool inPicture = x < row.width && y < row.height;
                QRgb expected = blue;
                // Blue, which the bitmap does not contain, is expected wherever one condition
                // fails. In the 3 by 2 picture, (3, 0) is green in the bitmap but outside the
                // picture, so the window's blue must show.
                if (inBitmap && inPicture && !(row.transparent && rgbAt(source, x, y) == white))
                    expected = rgbAt(source, x, y);
                EXPECT_EQ(rgbAt(shown, 5 + x, 5 + y), expected) << "bitmap pixel " << x << ", " << y;
            }
        }
    }
}

// The creation order is the stacking order here: the red picture lies under the box and the green
// one over it. The box covers the whole panel, but its handler fills just the five left columns,
// so the rest must show what lies beneath.
TEST(PaintBox, RepaintDrawsPendingMovesAndTheHandlerBeforeItReturns)
{
    auto top = window(60, 40);
    auto* panel = new Panel(top.get(), QColor::fromRgb(blue), 0);
    panel->setGeometry(0, 0, 60, 40);
    auto* under = new Picture(panel);
    under->setGeometry(0, 0, 10, 10);
    under->setPicture(always(solid(10, 10, red)), false);
    auto* box = new PaintBox(panel);
    box->setGeometry(0, 0, 60, 40);
    auto* over = new Picture(panel);
    over->setGeometry(30, 10, 6, 6);
    over->setPicture(always(solid(6, 6, green)), false);
    int paints = 0;
    box->onPaint = [&](Canvas& canvas) {
        ++paints;
        canvas.setBrushColor(Qt::black);
        canvas.fillRect(0, 0, 5, 40);
    };

    box->repaintNow();
    EXPECT_EQ(paints, 0) << "the window is not shown yet";

    showAndSettle(*top);
    // No event may be processed between this move and the reading of the backing store; a wait
    // here would let the move be painted and defeat the next check.
    over->setLeft(40);
    const QImage before = backingStoreImage(*top);
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(rgbAt(before, 31, 11), green) << "a move reaches the screen only at the next repaint";

    paints = 0;
    // The backing store is read straight after this call with no event loop between, so the box,
    // the move and both pictures must have been painted when it returns.
    box->repaintNow();
    EXPECT_EQ(paints, 1);
    const QImage after = backingStoreImage(*top);
    EXPECT_EQ(rgbAt(after, 2, 2), black) << "the handler draws over the picture beneath";
    EXPECT_EQ(rgbAt(after, 7, 2), red) << "the picture beneath shows where the handler draws nothing";
    EXPECT_EQ(rgbAt(after, 50, 30), blue) << "the parent's background shows elsewhere";
    // The green picture is 6 pixels wide: it covered columns 30 to 35 and now covers 40 to 45, so
    // column 41 is inside the new place and column 31 is free again.
    EXPECT_EQ(rgbAt(after, 41, 11), green) << "the moved picture at its new place";
    EXPECT_EQ(rgbAt(after, 31, 11), blue) << "and no longer at its old place";
}

TEST(PaintBox, PicturesMovingOverItShowWhatTheHandlerDrewLastAnythingElseRunsIt)
{
    // The references let a row act on the live objects. The handler reads ink by reference too, so
    // a row can change what the next run draws.
    struct Scene {
        QWidget& top;
        PaintBox& box;
        Picture& over;
        QRgb& ink;
    };
    struct Row {
        const char* name;
        std::function<void(Scene&)> act;
        bool handlerRuns;
    };
    // Moving or hiding a picture over the box must not run the handler; asking for any part of the
    // box, even one away from the picture, must.
    const Row rows[] = {
        {"a picture moves", [](Scene& s) { s.over.setLeft(s.over.left() + 7); }, false},
        {"a picture hides", [](Scene& s) { s.over.setVisible(false); }, false},
        {"a picture moves within the band marked before it moves",
         [](Scene& s) {
             Picture* const moving[] = {&s.over};
             // Called before the move and with the same distance, 7, as the move that follows.
             Picture::aboutToMoveSideways(moving, 7);
             s.over.setLeft(s.over.left() + 7);
         },
         false},
        {"a band is marked and the picture stays",
         [](Scene& s) {
             Picture* const moving[] = {&s.over};
             Picture::aboutToMoveSideways(moving, 7);
         },
         false},
        {"a part of the box is asked for", [](Scene& s) { s.box.update(2, 2, 6, 6); }, true},
        {"a picture moves and a part of the box elsewhere is asked for",
         [](Scene& s) {
             s.over.setLeft(s.over.left() + 7);
             // This part touches neither the picture nor the ink in columns 0 to 29, yet it must
             // still make the handler run when it comes together with a move.
             s.box.update(40, 30, 5, 5);
         },
         true},
        {"the box repaints", [](Scene& s) { s.box.repaintNow(); }, true},
        {"the window is grabbed", [](Scene& s) { s.top.grab(); }, true},
        {"the drawing changes, the box repaints, then a picture moves",
         [](Scene& s) {
             // A new ink alone paints nothing. After the repaint the move uncovers a part of the
             // box, which must then be red and not the black drawn earlier.
             s.ink = red;
             s.box.repaintNow();
             s.over.setLeft(s.over.left() + 7);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto top = window(60, 40, blue);
        auto* box = new PaintBox(top.get());
        box->setGeometry(0, 0, 60, 40);
        auto* over = new Picture(top.get());
        over->setGeometry(10, 10, 6, 6);
        over->setPicture(always(solid(6, 6, green)), false);
        QRgb ink = black;
        int paints = 0;
        box->onPaint = [&](Canvas& canvas) {
            ++paints;
            canvas.setBrushColor(QColor::fromRgb(ink));
            canvas.fillRect(0, 0, 30, 40);
        };
        showAndSettle(*top);
        // Puts the picture at columns 12 to 17 before counting starts, so the measured step is not
        // the first move over the box.
        over->setLeft(12);
        QTest::qWait(20);

        paints = 0;
        Scene scene{*top, *box, *over, ink};
        row.act(scene);
        QTest::qWait(20);
        // Must come before the grab below, which runs the handler itself and would raise the
        // count.
        EXPECT_EQ(paints > 0, row.handlerRuns);
        // Images of different formats compare unequal in Qt, so both sides are brought to one
        // format.
        const QImage screen = backingStoreImage(*top).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(screen, top->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "the screen shows what the handler draws now";
        // The point (12, 12) is under the picture while it stays in columns 12 to 17. A move by 7
        // takes it to columns 19 to 24, and then the ink must show there, as it must when the
        // picture is hidden.
        const bool covered = over->isVisible() && over->geometry().contains(12, 12);
        EXPECT_EQ(rgbAt(screen, 12, 12), covered ? green : ink) << "where the picture stood at first";
    }
}

// Qt by itself puts a later sibling on top. Here the non-windowed control is created second and
// must still lie beneath, for each pairing of the two lists.
TEST(Stacking, NonWindowedControlsLieUnderWindowedSiblingsCreatedBefore)
{
    using Factory = std::function<QWidget*(QWidget*)>;
    struct Kind {
        const char* name;
        Factory create;
    };
    const Kind windowedKinds[] = {
        {"Panel", [](QWidget* parent) { return new Panel(parent, QColor::fromRgb(yellow), 0); }},
        {"PushButton", [](QWidget* parent) {
             auto* button = new PushButton(parent);
             button->setCaption("START");
             return button;
         }},
        {"ScrollBar", [](QWidget* parent) { return new ScrollBar(parent, -30, 8); }},
    };
    const Kind nonWindowedKinds[] = {
        {"Picture", [](QWidget* parent) {
             auto* picture = new Picture(parent);
             picture->setPicture(always(solid(40, 30, red)), false);
             return picture;
         }},
        {"PaintBox", [](QWidget* parent) {
             auto* box = new PaintBox(parent);
             box->onPaint = [](Canvas& canvas) {
                 canvas.setBrushColor(Qt::red);
                 canvas.fillRect(0, 0, 40, 30);
             };
             return box;
         }},
        {"Label", [](QWidget* parent) {
             auto* label = new Label(parent);
             QFont font = label->font();
             font.setPixelSize(24);
             label->setFont(font);
             // Long and large enough to reach from column 20 past column 40, because the label's
             // width comes from its text.
             label->setCaption("MMMMMMMM");
             return label;
         }},
    };
    for (const Kind& windowedKind : windowedKinds) {
        for (const Kind& nonWindowedKind : nonWindowedKinds) {
            SCOPED_TRACE(std::string(nonWindowedKind.name) + " after " + windowedKind.name);
            auto top = window(80, 30, blue);
            QWidget* windowed = windowedKind.create(top.get());
            windowed->setGeometry(0, 0, 40, 30);
            QWidget* nonWindowed = nonWindowedKind.create(top.get());
            // The windowed control covers columns 0 to 39, so the two overlap from column 20 on
            // and the other control is free from column 40.
            nonWindowed->move(20, 0);
            if (!dynamic_cast<Label*>(nonWindowed))
                nonWindowed->resize(40, 30);
            showAndSettle(*top);
            const QImage withBoth = top->grab().toImage();
            nonWindowed->hide();
            const QImage windowedAlone = top->grab().toImage();
            // The rounded corners of a button show what lies beneath them.
            const QRect inside(3, 3, 34, 24);
            // Comparing with the same window after hiding the other control avoids spelling out
            // how each windowed control looks.
            EXPECT_EQ(withBoth.copy(inside), windowedAlone.copy(inside)) << "the windowed control shows whole";
            // Guards against a false pass: a control that drew nothing at all would also leave the
            // windowed one whole.
            EXPECT_NE(withBoth.copy(40, 0, 40, 30), windowedAlone.copy(40, 0, 40, 30))
                << "the other control draws beside it";
        }
    }
}

TEST(Stacking, NonWindowedControlsStackInCreationOrder)
{
    // 'A' is a red picture, 'B' a green picture created after it, 'W' a
    // yellow panel; A and B overlap in columns 20..29, W covers columns 0..9
    // of both.
    for (const char* order : {"WAB", "AWB", "ABW"}) {
        SCOPED_TRACE(order);
        auto top = window(60, 10, blue);
        // Each letter creates one control, so the string is the creation order.
        for (const char* kind = order; *kind; ++kind) {
            if (*kind == 'W') {
                auto* panel = new Panel(top.get(), QColor::fromRgb(yellow), 0);
                panel->setGeometry(0, 0, 10, 10);
                continue;
            }
            auto* picture = new Picture(top.get());
            const bool first = *kind == 'A';
            // A takes columns 0 to 29 and B columns 20 to 59. A's bitmap is 40 wide and is cut to
            // its 30 columns.
            picture->setGeometry(first ? 0 : 20, 0, first ? 30 : 40, 10);
            picture->setPicture(always(solid(40, 10, first ? red : green)), false);
        }
        showAndSettle(*top);
        const QImage shown = top->grab().toImage();
        // Column 5 belongs to the panel even when it was created first, column 15 to A alone, and
        // column 25 to both pictures, where the later B must win.
        EXPECT_EQ(rgbAt(shown, 5, 5), yellow);
        EXPECT_EQ(rgbAt(shown, 15, 5), red);
        EXPECT_EQ(rgbAt(shown, 25, 5), green);
    }
}

TEST(Label, SizesItselfToItsTextWithItsLeftEdgeFixedAndHidesWhatLiesUnder)
{
    auto top = window(220, 40);
    auto* under = new Picture(top.get());
    under->setGeometry(0, 0, 220, 40);
    // Red under the whole label tells its white background apart from the window's own white.
    under->setPicture(always(solid(220, 40, red)), false);
    auto* label = new Label(top.get());
    QFont font("Times New Roman");
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(28, 10, 135, 19);
    label->setCaption("0,0 V");
    showAndSettle(*top);
    const QRect shortRect = label->geometry();

    // Created after the window has settled, so it counts paints caused by the new caption.
    PaintCounter counter(*label);
    label->setCaption("Vnější napětí: -3,0 V");
    QTest::qWait(30);
    EXPECT_GT(counter.paints, 0);
    const QRect rect = label->geometry();
    EXPECT_EQ(rect.topLeft(), QPoint(28, 10));
    EXPECT_EQ(shortRect.topLeft(), QPoint(28, 10));
    EXPECT_GT(rect.width(), shortRect.width());

    const QImage shown = top->grab().toImage();
    // The limits start inside out, so the first ink pixel replaces all four. Without any ink,
    // inkLeft stays at 220 and the check against the label's left edge fails.
    int inkLeft = shown.width();
    int inkRight = -1;
    int inkTop = shown.height();
    int inkBottom = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb colour = rgbAt(shown, x, y);
            // Neither the picture nor the label's background counts as ink; the blended edge
            // pixels of the letters do.
            if (colour == red || colour == white)
                continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y);
        }
    }
    EXPECT_GE(inkLeft, rect.left());
    EXPECT_LE(inkLeft, rect.left() + 3);
    EXPECT_LE(inkRight, rect.right());
    EXPECT_GE(inkRight, rect.right() - 3) << "no room is left after the text";
    EXPECT_GE(inkTop, rect.top());
    EXPECT_LE(inkBottom, rect.bottom());
    EXPECT_EQ(rgbAt(shown, rect.right(), rect.bottom()), white) << "the label fills its rectangle";
    // QRect::right() is the last column inside the rectangle, so the next one must already show
    // the picture.
    EXPECT_EQ(rgbAt(shown, rect.right() + 1, rect.bottom()), red);
}

TEST(Panel, FillsItselfWithItsColourInsideItsRaisedBevel)
{
    const QRgb skyBlue = qRgb(166, 202, 240);
    const QRgb light = QApplication::palette().color(QPalette::Light).rgb();
    const QRgb dark = QApplication::palette().color(QPalette::Dark).rgb();
    // If the bevel colours equalled the fill, the checks below could not tell an edge from the
    // inside.
    ASSERT_NE(light, skyBlue);
    ASSERT_NE(dark, skyBlue);
    for (const int bevel : {3, 0}) {
        SCOPED_TRACE(bevel);
        auto top = window(185, 129);
        auto* panel = new Panel(top.get(), QColor::fromRgb(skyBlue), bevel);
        panel->setGeometry(0, 0, 185, 129);
        showAndSettle(*top);
        const QImage shown = panel->grab().toImage();
        const int right = shown.width() - 1;
        const int bottom = shown.height() - 1;
        // Steps inwards from each side. With a bevel of 3, steps 0 to 2 are edge and step 3 is
        // fill; with 0, all four are fill. Light at the top and left with dark at the bottom and
        // right makes the panel look raised.
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const bool edge = i < bevel;
            EXPECT_EQ(rgbAt(shown, 90, i), edge ? light : skyBlue) << "top";
            EXPECT_EQ(rgbAt(shown, i, 60), edge ? light : skyBlue) << "left";
            EXPECT_EQ(rgbAt(shown, 90, bottom - i), edge ? dark : skyBlue) << "bottom";
            EXPECT_EQ(rgbAt(shown, right - i, 60), edge ? dark : skyBlue) << "right";
        }
        EXPECT_EQ(rgbAt(shown, bevel, bevel), skyBlue);
        // With a bevel of 3 this is (181, 125), the last fill pixel before the dark corner, as
        // right is 184 and bottom 128.
        EXPECT_EQ(rgbAt(shown, right - bevel, bottom - bevel), skyBlue);
    }
}

namespace {

// Makes the inherited placeWindow public, so that the test can choose the client size.
class TestForm : public Form {
public:
    using Form::placeWindow;
};

} // namespace

TEST(Form, PlacesChildrenInItsClientAndScrollsWhenSmallerThanThem)
{
    struct Row {
        const char* name;
        QSize clientSize;
        bool horizontal;
        bool vertical;
    };
    // The far panel ends at 150 + 60 = 210 and 80 + 40 = 120, so 210 by 120 just fits and one
    // pixel less in a direction needs that scroll bar. The other direction has room to spare in
    // those rows, since the space taken by one bar could otherwise call up the second.
    const Row rows[] = {
        {"LargeEnough", {210, 120}, false, false},
        {"Narrower", {209, 200}, true, false},
        {"Lower", {300, 119}, false, true},
        {"Smaller", {100, 60}, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestForm form;
        auto* near = new Panel(form.client(), QColor::fromRgb(red), 0);
        near->setGeometry(10, 20, 30, 30);
        auto* far = new Panel(form.client(), QColor::fromRgb(blue), 0);
        far->setGeometry(150, 80, 60, 40);
        form.placeWindow(57, 20, row.clientSize);
        showAndSettle(form);
        auto* area = form.findChild<QScrollArea*>();
        // Stops the test before the null pointer is used.
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), row.horizontal);
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), row.vertical);
        const QImage shown = form.grab().toImage();
        // The near panel covers columns 10 to 39 and rows 20 to 49. Its corners and the pixels
        // just beside them show that children sit at their own coordinates, unshifted even when
        // the form scrolls.
        EXPECT_EQ(rgbAt(shown, 10, 20), red);
        EXPECT_EQ(rgbAt(shown, 39, 49), red);
        EXPECT_EQ(rgbAt(shown, 9, 20), white);
        EXPECT_EQ(rgbAt(shown, 40, 49), white);
        // The far panel's last pixel, (209, 119), is in view only when the whole client area fits.
        if (!row.horizontal && !row.vertical) {
            EXPECT_EQ(rgbAt(shown, 209, 119), blue);
        }
    }
}
