// The button and the scroll bar of the control panel, pixel for pixel, in
// every state a user can put them in (each position of the bar, disabled,
// focused, pressed and hovered parts), at device pixel ratios 1, 1.5 and 2,
// against the pictures under tests/golden/controls/. Each picture stacks the
// states of one control at one ratio, in the order of the tables below. To
// accept an intended change, run scripts/update-golden-pictures.sh and look at
// every picture it writes.

#include "fonts/ProgramFonts.h"
#include "toolkit/Panel.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both roots are macros set by the build. Expected pictures are read from the first folder, and
// pictures that differ are written to the second.
const QString goldenFolder = QStringLiteral(PN_GOLDEN_DIR) + "/controls";
const QString mismatchFolder = QStringLiteral(PN_GOLDEN_MISMATCH_DIR) + "/controls";

// The control panel's colour, which shows at the button's rounded corners.
const QColor panelColor(0xA6, 0xCA, 0xF0);

// The control panel with the window's button and scroll bar at their sizes,
// shown, with the mouse outside it.
struct ControlPanel {
    // Without a parent the panel is a window of its own. It owns the button and the bar, and must
    // be declared before them because their initialisers use it.
    std::unique_ptr<Panel> panel = std::make_unique<Panel>(nullptr, panelColor, 0);
    PushButton* button = new PushButton(panel.get());
    ScrollBar* bar = new ScrollBar(panel.get(), -30, 8);

    ControlPanel()
    {
        panel->setGeometry(0, 0, 121, 60);
        button->setGeometry(0, 0, 75, 25);
        button->setCaption("START");
        QFont font = programFont(ProgramFace::Serif);
        // A size in pixels, unlike one in points, does not depend on the screen's resolution.
        font.setPixelSize(11);
        font.setBold(true);
        button->setFont(font);
        bar->setGeometry(0, 40, 121, 17);
        // The mouse starts outside the window.
        QCursor::setPos(500, 500);
        panel->show();
        panel->activateWindow();
        // Keyboard focus needs an active window. A constructor cannot use ASSERT_TRUE, which
        // returns a value-less return, so a failure here is recorded and the state is still drawn.
        EXPECT_TRUE(QTest::qWaitForWindowActive(panel.get()));
        // Neither control has the keyboard focus until a state gives it.
        panel->setFocus();
    }

    // Asks the style where it puts a part of the bar, so the mouse hits that part whatever the
    // style's measures are. The thumb and the trough move with the position, so set the position
    // before calling this.
    QPoint centreOf(QStyle::SubControl part) const
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        // Styles read the direction from this flag as well as from the orientation, and initFrom
        // does not set it.
        option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    }
};

// A state of one control and how the user puts it there; `release` ends a
// press after the picture is taken.
struct ControlState {
    std::string name;
    std::function<void(ControlPanel&)> reach;
    // Does nothing by default, so states without a press can leave it out.
    std::function<void(ControlPanel&)> release = [](ControlPanel&) {};
};

void press(QWidget* widget, QPoint at)
{
    // The pointer is moved there first, as a user's would be, so the part is hovered when the
    // press comes.
    QTest::mouseMove(widget, at);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void release(QWidget* widget, QPoint at)
{
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Lists the bar's states in the order in which they are stacked in the picture. Adding, removing
// or moving one shifts the bands after it, so the golden pictures have to be written again.
std::vector<ControlState> barStates()
{
    std::vector<ControlState> states;
    // Both ends are included, which gives 39 states.
    for (int position = -30; position <= 8; ++position) {
        states.push_back({"position " + std::to_string(position),
                          [position](ControlPanel& scene) { scene.bar->setPosition(position); }});
    }
    for (int position : {-30, 0, 8}) {
        states.push_back({"disabled at " + std::to_string(position), [position](ControlPanel& scene) {
                              scene.bar->setPosition(position);
                              scene.bar->setEnabled(false);
                          }});
    }
    states.push_back({"focused", [](ControlPanel& scene) { scene.bar->setFocus(Qt::TabFocusReason); }});
    states.push_back({"focused by the keyboard", [](ControlPanel& scene) {
                          // The first Tab reaches the button and the second the bar, following the
                          // order of creation.
                          QTest::keyClick(scene.panel.get(), Qt::Key_Tab);
                          QTest::keyClick(scene.panel.get(), Qt::Key_Tab);
                      }});
    struct Part {
        const char* name;
        QStyle::SubControl part;
    };
    const Part parts[] = {
        {"left arrow", QStyle::SC_ScrollBarSubLine},
        {"right arrow", QStyle::SC_ScrollBarAddLine},
        {"thumb", QStyle::SC_ScrollBarSlider},
        {"trough left of the thumb", QStyle::SC_ScrollBarSubPage},
        {"trough right of the thumb", QStyle::SC_ScrollBarAddPage},
    };
    for (const Part& part : parts) {
        states.push_back({std::string("hovered ") + part.name, [part](ControlPanel& scene) {
                              // Position -10 is 20 steps from the left end and 18 from the right,
                              // so there is trough on both sides of the thumb to point at.
                              scene.bar->setPosition(-10);
                              QTest::mouseMove(scene.bar, scene.centreOf(part.part));
                          }});
    }
    // Only the left arrow and the thumb are tried on a disabled bar.
    for (const Part& part : {parts[0], parts[2]}) {
        states.push_back({std::string("disabled, mouse over the ") + part.name, [part](ControlPanel& scene) {
                              scene.bar->setPosition(-10);
                              scene.bar->setEnabled(false);
                              QTest::mouseMove(scene.bar, scene.centreOf(part.part));
                          }});
    }
    for (const Part& part : parts) {
        // The point is known only once the scene exists, and the press may move the thumb, so it
        // is worked out once and kept for the release. Both functions share it through the
        // pointer, and each part has its own.
        auto at = std::make_shared<QPoint>();
        states.push_back({std::string("pressed ") + part.name,
                          [part, at](ControlPanel& scene) {
                              scene.bar->setPosition(-10);
                              *at = scene.centreOf(part.part);
                              press(scene.bar, *at);
                          },
                          [at](ControlPanel& scene) { release(scene.bar, *at); }});
    }
    return states;
}

std::vector<ControlState> buttonStates()
{
    // The middle of the button's 75 x 25 pixels, rounded down.
    const QPoint centre(37, 12);
    return {
        {"START", [](ControlPanel&) {}},
        {"STOP", [](ControlPanel& scene) { scene.button->setCaption("STOP"); }},
        {"focused", [](ControlPanel& scene) { scene.button->setFocus(Qt::TabFocusReason); }},
        {"focused by the keyboard", [](ControlPanel& scene) { QTest::keyClick(scene.panel.get(), Qt::Key_Tab); }},
        {"hovered", [centre](ControlPanel& scene) { QTest::mouseMove(scene.button, centre); }},
        {"pressed", [centre](ControlPanel& scene) { press(scene.button, centre); },
         [centre](ControlPanel& scene) { release(scene.button, centre); }},
        {"focused and pressed",
         [centre](ControlPanel& scene) {
             scene.button->setFocus(Qt::TabFocusReason);
             press(scene.button, centre);
         },
         [centre](ControlPanel& scene) { release(scene.button, centre); }},
        {"disabled", [](ControlPanel& scene) { scene.button->setEnabled(false); }},
        {"disabled, mouse over it",
         [centre](ControlPanel& scene) {
             scene.button->setEnabled(false);
             QTest::mouseMove(scene.button, centre);
         }},
    };
}

// Ties a control's states to the widget to be drawn. The name becomes part of the picture's file
// name and of the test's name.
struct Control {
    const char* name;
    std::vector<ControlState> (*states)();
    QWidget* (*widget)(ControlPanel&);
};

const Control controls[] = {
    {"scroll_bar", barStates, [](ControlPanel& scene) -> QWidget* { return scene.bar; }},
    {"button", buttonStates, [](ControlPanel& scene) -> QWidget* { return scene.button; }},
};

struct Ratio {
    qreal ratio;
    // Used in test names, where GoogleTest accepts only letters, digits and underscores, hence
    // x1_5 for 1.5.
    const char* name;
};

const Ratio ratios[] = {{1, "x1"}, {1.5, "x1_5"}, {2, "x2"}};

// Draws the widget as it would look on a screen of the given ratio. The size is rounded to whole
// pixels: the button's 75 x 25 at 1.5 becomes 113 x 38.
QImage pictureOf(QWidget* widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, so the fill gives any pixel the widget leaves alone the
    // same value in every run.
    image.fill(Qt::black);
    widget->render(&image);
    // Back to 1, or the painter that stacks the rows would draw this image shrunk by the ratio.
    image.setDevicePixelRatio(1);
    return image;
}

class ControlPicturesTest : public testing::TestWithParam<std::tuple<Control, Ratio>> {};

TEST_P(ControlPicturesTest, EveryStateMatchesItsGoldenPicture)
{
    const auto& [control, ratio] = GetParam();
    const std::vector<ControlState> states = control.states();
    std::vector<QImage> rows;
    for (const ControlState& state : states) {
        // A new scene for each state, so that focus, hover, position and disabling do not carry
        // over to the next.
        ControlPanel scene;
        state.reach(scene);
        // Drawn between reach and release, while a button or a part of the bar is still held down.
        rows.push_back(pictureOf(control.widget(scene), ratio.ratio));
        state.release(scene);
    }
    // All rows of one control have the same size, so the first stands for the rest. The button's 9
    // states at ratio 1 make a picture of 75 x 225.
    QImage actual(rows.front().width(), rows.front().height() * int(rows.size()), QImage::Format_RGB32);
    QPainter stack(&actual);
    for (size_t i = 0; i < rows.size(); ++i)
        stack.drawImage(0, int(i) * rows.front().height(), rows[i]);
    // The painter has to be finished before the image is saved or compared.
    stack.end();

    const QString name = QString("%1_%2.png").arg(control.name, ratio.name);
    // When the variable is set, whatever its value, the picture is written as the new expectation
    // and nothing is compared.
    if (qEnvironmentVariableIsSet("PN_UPDATE_GOLDEN")) {
        ASSERT_TRUE(QDir().mkpath(goldenFolder));
        ASSERT_TRUE(actual.save(goldenFolder + "/" + name));
        return;
    }
    QImage golden;
    ASSERT_TRUE(golden.load(goldenFolder + "/" + name)) << "no golden picture " << name.toStdString();
    // A loaded PNG may come in another pixel format, and QImage would then count equal pictures as
    // different.
    golden = golden.convertToFormat(QImage::Format_RGB32);
    // Checked first because the bands below line up only between pictures of equal size; a change
    // in the number of states already alters the height.
    ASSERT_EQ(golden.size(), actual.size()) << name.toStdString();
    std::vector<std::string> differing;
    const int rowHeight = rows.front().height();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Cuts out one state's band, so that a failure can name the states that differ.
        const QRect band(0, int(i) * rowHeight, actual.width(), rowHeight);
        if (golden.copy(band) != actual.copy(band))
            differing.push_back(states[i].name);
    }
    if (differing.empty())
        return;
    // The folder and the picture are written only when a band differs.
    ASSERT_TRUE(QDir().mkpath(mismatchFolder));
    const QString actualPath = mismatchFolder + "/" + name;
    actual.save(actualPath);
    std::string list;
    for (const std::string& state : differing)
        list += "\n  " + state;
    ADD_FAILURE() << control.name << " at " << ratio.name << " differs from " << name.toStdString() << " in:" << list
                  << "\nactual: " << actualPath.toStdString();
}

// Joins the two names, as in scroll_bar_x1_5, so a single combination can be picked with a test
// filter.
std::string testName(const testing::TestParamInfo<ControlPicturesTest::ParamType>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// Two controls at three ratios make six tests, each with a golden picture of its own.
INSTANTIATE_TEST_SUITE_P(Controls, ControlPicturesTest,
                         testing::Combine(testing::ValuesIn(controls), testing::ValuesIn(ratios)), testName);

} // namespace
