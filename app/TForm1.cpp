/*
 * Builds the main window from the table of components and reports the state of the lesson. The
 * constructor creates the components first, since naming, event binding and the descriptions go
 * through their pointers, and then fills State, which the paint handlers, the stage and the
 * descriptions share. Later changes arrive through the callbacks bound here. In the other
 * direction, lessonState turns State, the bar's walk and the carriers' places back into steps that
 * LeadToState can replay.
 */
#include "app/TForm1.h"

#include "app/Layout.h"
#include "app/ModelTexts.h"
#include "assets/Pictures.h"
#include "drawing/BandDiagram.h"
#include "drawing/OperatingPoint.h"
#include "fonts/ProgramFonts.h"
#include "model/BandCurves.h"
#include "model/Bias.h"
#include "model/CarrierPlacement.h"
#include "model/Descriptions.h"
#include "model/PictureName.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"
#include "translations/Language.h"

#include <QAction>

#include <cstddef>
#include <iterator>

namespace {

// Joins several lambdas into one object, so that std::visit in createComponents picks the one that
// takes the slot's pointer type. A new alternative in ComponentSlot without its lambda does not
// compile.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Looks the font up by the numeric value of the id, so the rows must stand in the order of FontId:
// SideTitle has the value 2 and gets the third row, sans, 32 pixels, bold.
QFont fontOf(FontId id)
{
    // The stored layout names "MS Sans Serif" and "Times New Roman"; the
    // program draws them with its own sans and serif faces.
    struct FontRecord {
        ProgramFace face;
        int height;
        bool bold;
    };
    static constexpr FontRecord fonts[] = {
        {ProgramFace::Sans, 11, false},  // Window
        {ProgramFace::Serif, 16, true},  // ReadOut
        {ProgramFace::Sans, 32, true},   // SideTitle
        {ProgramFace::Sans, 19, true},   // Polarity
        {ProgramFace::Serif, 11, true},  // ButtonText
    };
    const FontRecord& record = fonts[static_cast<int>(id)];
    QFont font = programFont(record.face);
    font.setPixelSize(record.height);
    font.setBold(record.bold);
    return font;
}

// The picture of each concentration chart, in the order of the charts.
struct ChartPicture {
    ConcentrationChart chart;
    Picture* TForm1::*picture;
};
// concentrationPicture indexes these rows by the chart's numeric value, so their order is that of
// the enum, not of the image numbers. Two swapped rows fail the static_assert below.
constexpr ChartPicture chartPictures[] = {
    {ConcentrationChart::Separated, &TForm1::Image66}, {ConcentrationChart::Reverse3, &TForm1::Image62},
    {ConcentrationChart::Reverse2, &TForm1::Image61},  {ConcentrationChart::Reverse1, &TForm1::Image60},
    {ConcentrationChart::SmallBias, &TForm1::Image59}, {ConcentrationChart::Forward1, &TForm1::Image63},
    {ConcentrationChart::Forward2, &TForm1::Image64},
};
constexpr bool inChartOrder()
{
    for (std::size_t i = 0; i < std::size(chartPictures); ++i) {
        if (static_cast<std::size_t>(chartPictures[i].chart) != i)
            return false;
    }
    return true;
}
static_assert(inChartOrder());

// Hides only what the record marks invisible. Qt shows the other children together with the
// window, while an explicitly hidden child stays hidden until something shows it.
void place(QWidget* widget, const ComponentRecord& record)
{
    widget->setObjectName(record.name);
    widget->setGeometry(record.left, record.top, record.width, record.height);
    if (!record.visible)
        widget->hide();
}

} // namespace

TForm1::TForm1()
{
    translateQtTexts();
    setWindowTitle(translated("Window", "P-N přechod"));
    setWindowIcon(programIcon());
    setFont(fontOf(FontId::Window));
    createComponents();
    Label1->setCaption(QString::fromStdString(VoltageReadOut(RestPosition, ModelTexts())));
    nameForScreenReaders();
    bindEvents();
    bindCommands();
    placeWindow(WindowLeft, WindowTop, QSize(ClientWidth, ClientHeight));
    // FormCreate copies picture pointers that createComponents has set, and gives State the start
    // levels that describeState then reads, so these calls keep this order.
    FormCreate();
    describeState();
}

void TForm1::createComponents()
{
    // A panel must come before its children in the table: the parent is read from the member that
    // the panel's own record filled, and until then it is null. Among siblings the order also
    // decides the stacking, as Qt puts later children on top.
    for (const ComponentRecord& record : storedLayout()) {
        QWidget* parent = record.parent ? static_cast<QWidget*>(this->*record.parent) : client();
        std::visit(Overloaded{
                       [&](Picture* TForm1::*slot) {
                           // The picture is handed over as a function of the pixel ratio. The key
                           // is copied into it, so the function does not depend on the loop's
                           // record.
                           auto* image = new Picture(parent);
                           // The picture of the stored layout, not the window's own picture.
                           image->setPicture([key = record.picture](qreal ratio) { return ::picture(key, ratio); },
                                             record.transparent);
                           place(image, record);
                           this->*slot = image;
                       },
                       [&](PaintBox* TForm1::*slot) {
                           auto* paintBox = new PaintBox(parent);
                           place(paintBox, record);
                           this->*slot = paintBox;
                       },
                       [&](Panel* TForm1::*slot) {
                           auto* panel = new Panel(parent, QColor::fromRgb(record.panelColor), record.bevelWidth);
                           place(panel, record);
                           this->*slot = panel;
                       },
                       [&](Label* TForm1::*slot) {
                           auto* label = new Label(parent);
                           label->setFont(fontOf(record.font));
                           place(label, record);
                           label->setCaption(QString::fromUtf8(record.caption));
                           this->*slot = label;
                       },
                       [&](PushButton* TForm1::*slot) {
                           auto* button = new PushButton(parent);
                           button->setFont(fontOf(record.font));
                           button->setCaption(QString::fromUtf8(record.caption));
                           place(button, record);
                           this->*slot = button;
                       },
                       [&](ScrollBar* TForm1::*slot) {
                           auto* scrollBar = new ScrollBar(parent, record.minimum, record.maximum);
                           scrollBar->setEnabled(record.enabled);
                           place(scrollBar, record);
                           this->*slot = scrollBar;
                       },
                       [&](Timer* TForm1::*slot) {
                           // A timer has no place on the window, so it belongs to the form itself
                           // and takes only its name, interval and enabled flag from the record.
                           auto* timer = new Timer(this, record.interval, record.enabled);
                           timer->setObjectName(record.name);
                           this->*slot = timer;
                       },
                   },
                   record.slot);
    }
}

// The components that show the lesson get names; every other picture is decoration.
void TForm1::nameForScreenReaders()
{
    ScrollBar1->setAccessibleName(translated("Window", "Vnější napětí"));
    ScrollBar1->positionsPerUnit = PositionsPerVolt;
    ScrollBar1->speak = [](int position) { return QString::fromStdString(VoltageText(position, ModelTexts())); };
    PaintBox1->setAccessibleName(translated("Window", "Pásový diagram přechodu P-N"));
    PaintBox2->setAccessibleName(translated("Window", "Voltampérová charakteristika diody"));
    for (const ChartPicture& chart : chartPictures) {
        Picture* picture = this->*chart.picture;
        picture->setAccessibleName(translated("ConcentrationChart", "Koncentrace nositelů náboje"));
        picture->setAccessibleDescription(
            QString::fromStdString(ConcentrationDescription(chart.chart, ModelTexts())));
    }
}

void TForm1::bindEvents()
{
    PaintBox1->onPaint = [this](Canvas& canvas) { PaintBox1Paint(canvas); };
    PaintBox2->onPaint = [this](Canvas& canvas) { PaintBox2Paint(canvas); };
    ScrollBar1->onChange = [this] { ScrollBar1Change(); };
    Button1->onClick = [this] { Button1Click(); };
    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer2->onTimer = [this] { Timer2Timer(); };
}

// The commands a teacher takes the lesson away with, in the order of the
// context menu. One without a text runs on its keys only; the full-screen
// command is the form's own, on F11.
void TForm1::bindCommands()
{
    struct CommandRecord {
        const char* text;
        QList<QKeySequence> keys;
        void (TForm1::*run)();
    };
    const CommandRecord commands[] = {
        {QT_TRANSLATE_NOOP("Window", "Kopírovat obrázek"), {Qt::CTRL | Qt::Key_C}, &TForm1::CopyPicture},
#ifdef Q_OS_WASM
        {QT_TRANSLATE_NOOP("Window", "Kopírovat odkaz"), {}, &TForm1::CopyLink},
#endif
        {QT_TRANSLATE_NOOP("Window", "Uložit obrázek…"), {Qt::CTRL | Qt::Key_S}, &TForm1::SavePicture},
        {QT_TRANSLATE_NOOP("Window", "Tisknout…"), {Qt::CTRL | Qt::Key_P}, &TForm1::PrintPicture},
        {QT_TRANSLATE_NOOP("Window", "Celá obrazovka"), {}, nullptr},
        {QT_TRANSLATE_NOOP("Window", "Nápověda"), {Qt::Key_F1}, &TForm1::ShowHelp},
        {nullptr, {Qt::Key_Pause, Qt::Key_P}, &TForm1::PauseOrGoOn},
    };
    QList<QAction*> menu;
    for (const CommandRecord& command : commands) {
        // A row without a function stands for the form's own full-screen action. The member
        // pointer is copied into the lambda because the table is local and gone by the time the
        // command runs.
        QAction* action =
            command.run ? addCommand(command.keys, [this, run = command.run] { (this->*run)(); }) : fullScreenCommand();
        if (command.text) {
            action->setText(translated("Window", command.text));
            menu << action;
        }
    }
    setContextMenu(menu);
}

void TForm1::FormCreate()
{
    SetStartLevels(State);
    const auto roster = carrierRoster();
    // The roster counts from 0 and Carriers from WholeRoster.first, hence the shift: Carriers[1]
    // takes roster[0].
    for (int i : WholeRoster)
        Carriers[i] = this->*roster[static_cast<std::size_t>(i - WholeRoster.first)];
    FillHomeLeft(State);
    FillIvPoints(State);
    PaintBox2->repaintNow();
}

void TForm1::PaintBox1Paint(Canvas& canvas)
{
    PaintBandDiagram(canvas, State);
}

void TForm1::PaintBox2Paint(Canvas& canvas)
{
    PaintOperatingPoint(canvas, State);
}

void TForm1::ComputeBandCurves()
{
    ::ComputeBandCurves(State, PaintBox1->width(), PaintBox1->height());
}

Picture* TForm1::concentrationPicture(ConcentrationChart chart) const
{
    return this->*chartPictures[static_cast<std::size_t>(chart)].picture;
}

JunctionStage TForm1::stage() const
{
    // Started is tested first, because Timer2 tells forming from formed only after START.
    return State.Started == 0 ? JunctionStage::Apart
         : Timer2->enabled()  ? JunctionStage::Forming
                              : JunctionStage::Formed;
}

QString TForm1::pictureName() const
{
    return QString::fromStdString(PictureName(stage(), State.ScrollPosition, ModelTexts()));
}

LessonState TForm1::lessonState() const
{
    switch (stage()) {
    case JunctionStage::Apart:
        return {};
    case JunctionStage::Forming:
        // The band level goes from FlatBandLevel to EquilibriumBandLevel in the seven ticks of the
        // formation, so the distance covered is the number of ticks: three levels from flat gives
        // 3. A count of 0 still makes LeadToState click START.
        return {{}, FlatBandLevel - State.BandLevel};
    case JunctionStage::Formed:
        break;
    }
    const int p = State.ScrollPosition;
    // While the current flows, the present position is walk enough: on its way from rest
    // LeadToState passes 0,6 V, where ScrollBar1Change puts every mobile carrier home, so earlier
    // turns leave no trace. The ticks follow from the carriers' present places.
    if (Conducts(p)) {
        MobileLefts lefts;
        for (int i : MobileCarriers)
            lefts[i] = Carriers[i]->left();
        return {{p}, CurrentStepsTo(State.HomeLeft, lefts, State.FlowPhase)};
    }
    // The walk from 0 V, where every walk begins, or from 0,6 V.
    const bool fromRest = walk_.size() > 1 && walk_.front() == RestPosition;
    // LeadToState starts at rest, so a leading 0 V is dropped when more follows: 0 V, -0,5 V, -0,2
    // V becomes -0,5 V, -0,2 V. A walk of 0 V alone is kept, because an empty walk means that no
    // voltage was given. A walk from 0,6 V keeps its start, which sends the carriers home on the
    // way.
    return {{walk_.begin() + (fromRest ? 1 : 0), walk_.end()}, std::nullopt};
}

// Reads the position from State and not from the bar, so it must run after State has changed, as
// at the end of ScrollBar1Change.
void TForm1::describeState()
{
    const int p = State.ScrollPosition;
    describe(ScrollBar1, QString::fromStdString(VoltageText(p, ModelTexts())));
    describe(PaintBox1, QString::fromStdString(BandDiagramDescription(stage(), p, ModelTexts())));
    describe(PaintBox2, QString::fromStdString(OperatingPointDescription(p, ModelTexts())));
}
