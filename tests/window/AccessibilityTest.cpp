/*
 * Reads the window the way a screen reader does, through Qt's accessibility interfaces, and
 * compares names, descriptions, roles and values with the lesson's texts. One helper takes a
 * snapshot of all the texts that change, and the tests bring the window from state to state and
 * compare a snapshot after each step. The states build on one another, so the order of the rows
 * matters. The last test listens to accessibility events instead, and checks that a change is
 * announced once and in a fixed order, even when the bar jumps over many positions.
 */
#include "model/Bias.h"
#include "model/Descriptions.h"
#include "tests/support/AccessibilityEvents.h"
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Picture.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"

#include <QAccessible>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// Qt keeps the interface in its own cache and owns it, so callers must not delete it.
QAccessibleInterface* interfaceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

std::string textOf(QObject* object, QAccessible::Text text)
{
    // The result is UTF-8, as the Czech literals it is compared with. The interface is used
    // without a null check, so the object must have one.
    return interfaceOf(object)->text(text).toStdString();
}

// The leaves a screen reader would announce without a name.
void collectUnnamedLeaves(QAccessibleInterface* accessible, std::vector<std::string>& unnamed)
{
    // Only elements without children are judged. A container with no name is not reported, but its
    // children are still visited.
    if (accessible->childCount() == 0) {
        // Hidden elements are left out, because the window holds charts that are not on show.
        if (!accessible->state().invisible && accessible->text(QAccessible::Name).isEmpty())
            unnamed.push_back(accessible->object()->objectName().toStdString());
        return;
    }
    for (int i = 0; i < accessible->childCount(); ++i)
        collectUnnamedLeaves(accessible->child(i), unnamed);
}

// What a screen reader finds in the window.
struct Reading {
    // The texts that follow the lesson's state. `readOut` is the label's name with its caption,
    // while `voltage` is the scroll bar's description and holds the bare value.
    std::string button;
    std::string readOut;
    std::string voltage;
    std::string diagram;
    std::string graph;
    std::vector<std::string> charts; // "name: description" of each chart a screen reader sees
    std::vector<std::string> unnamedLeaves;
};

Reading read(TForm1& form)
{
    Reading reading;
    reading.button = textOf(form.Button1, QAccessible::Name);
    reading.readOut = textOf(form.Label1, QAccessible::Name);
    reading.voltage = textOf(form.ScrollBar1, QAccessible::Description);
    reading.diagram = textOf(form.PaintBox1, QAccessible::Description);
    reading.graph = textOf(form.PaintBox2, QAccessible::Description);
    // All the chart pictures are asked, and only the visible ones are noted. Two charts on show at
    // once, or none, therefore give a list of the wrong length.
    for (Picture* chart : {form.Image59, form.Image60, form.Image61, form.Image62, form.Image63, form.Image64,
                           form.Image66}) {
        if (!interfaceOf(chart)->state().invisible)
            reading.charts.push_back(textOf(chart, QAccessible::Name) + ": " +
                                     textOf(chart, QAccessible::Description));
    }
    collectUnnamedLeaves(interfaceOf(&form), reading.unnamedLeaves);
    return reading;
}

std::vector<std::string> chartReading(ConcentrationChart shown)
{
    // A list of exactly one entry, so comparing with it also checks that no other chart is
    // visible.
    return {"Koncentrace nositelů náboje: " + ConcentrationDescription(shown, Untranslated())};
}

} // namespace

TEST_F(WindowTest, ScreenReaderFindsTheLessonInCzech)
{
    struct Row {
        const char* component;
        QObject* object;
        QAccessible::Role role;
        const char* name;
    };
    // The read-out has two spaces before 0,0 because the first one stands in the place of a minus
    // sign. The read-out of a negative voltage has a single space there.
    const Row rows[] = {
        {"window", form.get(), QAccessible::Window, "P-N přechod"},
        {"Button1", form->Button1, QAccessible::Button, "START"},
        {"ScrollBar1", form->ScrollBar1, QAccessible::ScrollBar, "Vnější napětí"},
        {"Label1", form->Label1, QAccessible::StaticText, "Vnější napětí:  0,0 V"},
        {"Label2", form->Label2, QAccessible::StaticText, "P"},
        {"Label3", form->Label3, QAccessible::StaticText, "N"},
        {"Label4", form->Label4, QAccessible::StaticText, "+"},
        {"Label5", form->Label5, QAccessible::StaticText, "-"},
        {"PaintBox1", form->PaintBox1, QAccessible::Graphic, "Pásový diagram přechodu P-N"},
        {"PaintBox2", form->PaintBox2, QAccessible::Graphic, "Voltampérová charakteristika diody"},
        {"Image66", form->Image66, QAccessible::Graphic, "Koncentrace nositelů náboje"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(interfaceOf(row.object)->role(), row.role) << row.component;
        EXPECT_EQ(textOf(row.object, QAccessible::Name), row.name) << row.component;
    }
    // The bar counts in tenths of a volt from -30 to 8, while a screen reader is given volts: -3.0
    // to 0.8 in steps of 0.1.
    QAccessibleValueInterface* value = interfaceOf(form->ScrollBar1)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -3.0) << "volts";
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.0);
    // The value as text uses the Czech decimal comma, although the numbers above are plain
    // doubles.
    EXPECT_EQ(textOf(form->ScrollBar1, QAccessible::Value), "0,0 V");
}

TEST_F(WindowTest, ScreenReaderReadsEachState)
{
    TForm1& window = *form;
    struct Row {
        const char* state;
        // Takes the window from the state of the row before to this one. A row cannot be moved or
        // left out without changing what the next ones start from.
        std::function<void()> reach;
        const char* button;
        const char* readOut;
        JunctionStage stage;
        int position;
        ConcentrationChart chart;
    };
    // Seven ticks turn Forming into Formed, with the chart unchanged. The row "current flowing"
    // repeats the texts of the row before: the ticks of the current must not alter what is read.
    // The last row stops at -3,0 V and expects the voltage back at zero.
    const Row rows[] = {
        {"not started", [] {}, "START", "Vnější napětí:  0,0 V", JunctionStage::Apart, 0, ConcentrationChart::Separated},
        {"forming", [&] { ClickButton1(window); }, "STOP", "Vnější napětí:  0,0 V", JunctionStage::Forming, 0,
         ConcentrationChart::SmallBias},
        {"formed", [&] { TickFormation(window, 7); }, "STOP", "Vnější napětí:  0,0 V", JunctionStage::Formed, 0,
         ConcentrationChart::SmallBias},
        {"jump to -1.5 V", [&] { JumpScrollBarTo(window, -15); }, "STOP", "Vnější napětí: -1,5 V", JunctionStage::Formed, -15,
         ConcentrationChart::Reverse2},
        {"steps back to 0.0 V", [&] { StepScrollBarTo(window, 0); }, "STOP", "Vnější napětí:  0,0 V", JunctionStage::Formed, 0,
         ConcentrationChart::SmallBias},
        {"jump to 0.4 V", [&] { JumpScrollBarTo(window, 4); }, "STOP", "Vnější napětí:  0,4 V", JunctionStage::Formed, 4,
         ConcentrationChart::Forward1},
        {"jump to 0.8 V", [&] { JumpScrollBarTo(window, 8); }, "STOP", "Vnější napětí:  0,8 V", JunctionStage::Formed, 8,
         ConcentrationChart::Forward2},
        {"current flowing", [&] { TickCurrent(window, 5); }, "STOP", "Vnější napětí:  0,8 V", JunctionStage::Formed, 8,
         ConcentrationChart::Forward2},
        {"jump to -3.0 V", [&] { JumpScrollBarTo(window, -30); }, "STOP", "Vnější napětí: -3,0 V", JunctionStage::Formed, -30,
         ConcentrationChart::Reverse3},
        {"stopped", [&] { ClickButton1(window); }, "START", "Vnější napětí:  0,0 V", JunctionStage::Apart, 0,
         ConcentrationChart::Separated},
    };
    for (const Row& row : rows) {
        row.reach();
        const Reading reading = read(window);
        // Button and read-out are compared with literal texts. The descriptions below are compared
        // with what the model gives for the row's stage and position, so those checks show that
        // the window passes on the right state.
        EXPECT_EQ(reading.button, row.button) << row.state;
        EXPECT_EQ(reading.readOut, row.readOut) << row.state;
        EXPECT_EQ(reading.voltage, VoltageText(row.position, Untranslated())) << row.state;
        EXPECT_EQ(reading.diagram, BandDiagramDescription(row.stage, row.position, Untranslated())) << row.state;
        EXPECT_EQ(reading.graph, OperatingPointDescription(row.position, Untranslated())) << row.state;
        EXPECT_EQ(reading.charts, chartReading(row.chart)) << row.state;
        // Checked in each state, because another chart is shown as the voltage changes and it
        // needs a name as well.
        EXPECT_EQ(reading.unnamedLeaves, std::vector<std::string>{}) << row.state;
    }
}

TEST_F(EnglishWindowTest, ScreenReaderReadsTheLessonInEnglish)
{
    struct Row {
        const char* component;
        QObject* object;
        const char* name;
    };
    // The decimal sign changes with the language too: 0.0 here, 0,0 in Czech.
    const Row rows[] = {
        {"window", form.get(), "P-N junction"},
        {"Button1", form->Button1, "START"},
        {"ScrollBar1", form->ScrollBar1, "Applied voltage"},
        {"Label1", form->Label1, "Applied bias:  0.0 V"},
        {"PaintBox1", form->PaintBox1, "Band diagram of the P-N junction"},
        {"PaintBox2", form->PaintBox2, "Current-voltage characteristic of the diode"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(textOf(row.object, QAccessible::Name), row.name) << row.component;

    // Unlike the Czech rows, these hold the full sentences as literals, so the wording itself is
    // checked and not just its source.
    struct State {
        const char* state;
        std::function<void()> reach;
        Reading expected;
    };
    TForm1& window = *form;
    // The designated initializers must keep the order in which Reading declares its fields. A new
    // field there needs a value in each row here.
    const State states[] = {
        {"not started",
         [] {},
         {.button = "START",
          .readOut = "Applied bias:  0.0 V",
          .voltage = "0.0 V",
          .diagram = "The P-type and N-type semiconductors are separate (not yet in contact). Press START to form the "
                     "P-N junction.",
          .graph = "Operating point at 0.0 V.",
          .charts = {"Charge carrier concentration: Before contact: holes are the majority carriers in the P-type "
                     "semiconductor, electrons in the N-type."},
          .unnamedLeaves = {}}},
        {"jump to -1.5 V",
         [&] {
             // The junction has to be formed first, since the expected text is that of a formed
             // one. The next row goes on from here and only moves the bar.
             FormJunction(window);
             JumpScrollBarTo(window, -15);
         },
         {.button = "STOP",
          .readOut = "Applied bias: -1.5 V",
          .voltage = "-1.5 V",
          .diagram = "Reverse bias (-1.5 V): the depletion region is wider than at zero bias and almost no current "
                     "flows.",
          .graph = "Operating point at -1.5 V.",
          .charts = {"Charge carrier concentration: Reverse bias: the depletion region is wider and the "
                     "concentration of minority carriers next to it falls."},
          .unnamedLeaves = {}}},
        {"jump to 0.8 V",
         [&] { JumpScrollBarTo(window, 8); },
         {.button = "STOP",
          .readOut = "Applied bias:  0.8 V",
          .voltage = "0.8 V",
          .diagram = "Forward bias (0.8 V): the depletion region is very narrow and a current flows through the "
                     "junction.",
          .graph = "Operating point at 0.8 V.",
          .charts = {"Charge carrier concentration: Forward bias: the depletion region is narrower and the "
                     "concentration of minority carriers at the junction rises."},
          .unnamedLeaves = {}}},
    };
    // Field by field instead of comparing two readings as a whole, so that a failure names the
    // text that differs.
    for (const State& state : states) {
        state.reach();
        const Reading reading = read(window);
        EXPECT_EQ(reading.button, state.expected.button) << state.state;
        EXPECT_EQ(reading.readOut, state.expected.readOut) << state.state;
        EXPECT_EQ(reading.voltage, state.expected.voltage) << state.state;
        EXPECT_EQ(reading.diagram, state.expected.diagram) << state.state;
        EXPECT_EQ(reading.graph, state.expected.graph) << state.state;
        EXPECT_EQ(reading.charts, state.expected.charts) << state.state;
        EXPECT_EQ(reading.unnamedLeaves, state.expected.unnamedLeaves) << state.state;
    }
}

TEST_F(WindowTest, ScreenReaderIsToldOfEachChangeOnce)
{
    // Made before the first click, so that its events are counted. Counts add up until clear() is
    // called.
    AccessibilityEvents events;

    ClickButton1(*form);
    EXPECT_EQ(events.count(QAccessible::NameChanged, form->Button1), 1) << "START becomes STOP";
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->PaintBox1), 1) << "the formation begins";
    // START leaves the voltage at zero. An event for an unchanged text would make a screen reader
    // repeat itself.
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->ScrollBar1), 0) << "the voltage stays";
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->PaintBox2), 0) << "the operating point stays";

    events.clear();
    // Six of the seven ticks of the formation: the description must not change until the last one.
    TickFormation(*form, 6);
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->PaintBox1), 0) << "still forming";
    TickFormation(*form, 1);
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->PaintBox1), 1) << "the junction has formed";

    events.clear();
    // One step touches five texts at once: the bar's value and description, the read-out, the band
    // diagram and the operating point. Each has to be announced, and once only.
    StepScrollBarTo(*form, -1);
    EXPECT_EQ(events.count(QAccessible::ValueChanged, form->ScrollBar1), 1);
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->ScrollBar1), 1);
    EXPECT_EQ(events.count(QAccessible::NameChanged, form->Label1), 1);
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->PaintBox1), 1);
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->PaintBox2), 1);

    // A jump, however it comes, is announced once, with the voltage it ends at.
    struct Jump {
        const char* name;
        std::function<void()> make;
        const char* voltage;
    };
    // Each jump starts where the one before ended. From -1, Home passes 29 positions, End then
    // passes 38, and the value -1.5 leads from 8 to -15 over another 23. None of those in between
    // may be heard.
    const Jump jumps[] = {
        {"Home", [&] { QTest::keyClick(form->ScrollBar1, Qt::Key_Home); }, "-3,0 V"},
        {"End", [&] { QTest::keyClick(form->ScrollBar1, Qt::Key_End); }, "0,8 V"},
        {"screen reader's value",
         [&] { interfaceOf(form->ScrollBar1)->valueInterface()->setCurrentValue(-1.5); }, "-1,5 V"},
    };
    for (const Jump& jump : jumps) {
        events.clear();
        jump.make();
        using Event = AccessibilityEvents::Event;
        const QString voltage = QString::fromUtf8(jump.voltage);
        // Read after the jump, so the expected texts are those of the end position. For the value
        // -1.5 this is -15.
        const int p = form->ScrollBar1->position();
        EXPECT_EQ(textOf(form->ScrollBar1, QAccessible::Value), jump.voltage) << jump.name;
        // A copy, so that events of other kinds can be taken out. What is left must match exactly,
        // in number, order and text.
        std::vector<Event> heard(events.all().begin(), events.all().end());
        std::erase_if(heard, [](const Event& e) {
            return e.type != QAccessible::NameChanged && e.type != QAccessible::DescriptionChanged
                && e.type != QAccessible::ValueChanged;
        });
        // The read-out comes first, then the descriptions of the bar and the two graphs, and the
        // bar's value last. A change to the order in which the window updates its parts shows up
        // here.
        EXPECT_EQ(heard,
                  (std::vector<Event>{
                      {QAccessible::NameChanged, form->Label1, QString::fromStdString(VoltageReadOut(p, Untranslated()))},
                      {QAccessible::DescriptionChanged, form->ScrollBar1, voltage},
                      {QAccessible::DescriptionChanged, form->PaintBox1,
                       QString::fromStdString(BandDiagramDescription(JunctionStage::Formed, p, Untranslated()))},
                      {QAccessible::DescriptionChanged, form->PaintBox2,
                       QString::fromStdString(OperatingPointDescription(p, Untranslated()))},
                      {QAccessible::ValueChanged, form->ScrollBar1, voltage},
                  }))
            << jump.name;
    }

    // Moves away from zero so that the click below has a voltage to reset. The events of this jump
    // are cleared before the click.
    JumpScrollBarTo(*form, -30);
    events.clear();
    ClickButton1(*form);
    // The way back from -30 to 0 spans thirty positions and still counts as one change of value.
    EXPECT_EQ(events.count(QAccessible::ValueChanged, form->ScrollBar1), 1) << "STOP from -3,0 V";
    EXPECT_EQ(events.count(QAccessible::NameChanged, form->Button1), 1) << "STOP becomes START";
    EXPECT_EQ(events.count(QAccessible::NameChanged, form->Label1), 1) << "the read-out returns to 0,0 V";
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->ScrollBar1), 1);
    // The stage and the voltage both change with this click, but the diagram's description must be
    // announced once, not once for each.
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->PaintBox1), 1);
    EXPECT_EQ(events.count(QAccessible::DescriptionChanged, form->PaintBox2), 1);
}
