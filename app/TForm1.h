#pragma once

#include "app/LessonState.h"
#include "model/IndexedArray.h"
#include "model/Roster.h"
#include "model/SimulationState.h"
#include "toolkit/Form.h"

#include <vector>

enum class ConcentrationChart;
enum class JunctionStage;
class Canvas;
class HelpWindow;
class Label;
class PaintBox;
class Panel;
class Picture;
class PushButton;
class ScrollBar;
class Timer;

// The main window: the band diagram panel, the control panel, the circuit
// panel, the current-voltage graph and the concentration charts, with the
// handlers of all its events, and the commands a teacher takes the lesson
// away with: copy, save and print its picture, pause, help.
class TForm1 : public Form {
public:
    TForm1();

    // Components, in stored order.
    Picture* Image71 = nullptr;
    Picture* Image45 = nullptr;
    Picture* Image46 = nullptr;
    Picture* Image49 = nullptr;
    Picture* Image50 = nullptr;
    PaintBox* PaintBox2 = nullptr;
    Picture* Image60 = nullptr;
    Picture* Image59 = nullptr;
    Picture* Image66 = nullptr;
    Picture* Image62 = nullptr;
    Picture* Image61 = nullptr;
    Picture* Image63 = nullptr;
    Picture* Image64 = nullptr;
    Panel* Panel1 = nullptr;
    PaintBox* PaintBox1 = nullptr;
    Picture* Image12 = nullptr;
    Picture* Image13 = nullptr;
    Picture* Image14 = nullptr;
    Picture* Image15 = nullptr;
    Picture* Image16 = nullptr;
    Picture* Image17 = nullptr;
    Picture* Image18 = nullptr;
    Picture* Image19 = nullptr;
    Picture* Image20 = nullptr;
    Picture* Image21 = nullptr;
    Picture* Image22 = nullptr;
    Picture* Image23 = nullptr;
    Picture* Image24 = nullptr;
    Picture* Image25 = nullptr;
    Picture* Image26 = nullptr;
    Picture* Image27 = nullptr;
    Picture* Image28 = nullptr;
    Picture* Image29 = nullptr;
    Picture* Image30 = nullptr;
    Picture* Image31 = nullptr;
    Picture* Image32 = nullptr;
    Picture* Image33 = nullptr;
    Picture* Image34 = nullptr;
    Picture* Image35 = nullptr;
    Picture* Image36 = nullptr;
    Picture* Image37 = nullptr;
    Picture* Image38 = nullptr;
    Picture* Image39 = nullptr;
    Picture* Image40 = nullptr;
    Picture* Image11 = nullptr;
    Picture* Image43 = nullptr;
    Picture* Image44 = nullptr;
    Picture* Image41 = nullptr;
    Picture* Image42 = nullptr;
    Picture* Image1 = nullptr;
    Picture* Image6 = nullptr;
    Picture* Image2 = nullptr;
    Picture* Image7 = nullptr;
    Picture* Image3 = nullptr;
    Picture* Image8 = nullptr;
    Picture* Image4 = nullptr;
    Picture* Image9 = nullptr;
    Picture* Image5 = nullptr;
    Picture* Image10 = nullptr;
    Picture* Image47 = nullptr;
    Picture* Image48 = nullptr;
    Picture* Image51 = nullptr;
    Picture* Image52 = nullptr;
    Picture* Image53 = nullptr;
    Picture* Image54 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Panel* Panel2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    ScrollBar* ScrollBar1 = nullptr;
    PushButton* Button1 = nullptr;
    Panel* Panel3 = nullptr;
    Picture* Image56 = nullptr;
    Picture* Image57 = nullptr;
    Picture* Image65 = nullptr;
    Picture* Image67 = nullptr;
    Picture* Image68 = nullptr;
    Picture* Image69 = nullptr;
    Picture* Image70 = nullptr;
    Picture* Image58 = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;

    // The simulation state and the roster of carrier and ion pictures.
    SimulationState State;
    IndexedArray<Picture*, WholeRoster.first, WholeRoster.last> Carriers;

    // Event handlers.
    void FormCreate();
    void PaintBox1Paint(Canvas& canvas);
    void PaintBox2Paint(Canvas& canvas);
    void Button1Click();
    void Timer2Timer();
    void ScrollBar1Change();
    void Timer1Timer();

    // Band geometry of the present band level, and the carriers placed on it.
    void ComputeBandCurves();
    void PlaceCarriers();

    // The window's commands, on their keys and in its context menu.
    void CopyPicture();  // Ctrl+C
#ifdef Q_OS_WASM
    void CopyLink(); // the page's address with the present state
#endif
    void SavePicture();  // Ctrl+S
    void PrintPicture(); // Ctrl+P
    void PauseOrGoOn();  // Pause, P
    void ShowHelp();     // F1

    // How far the junction has come.
    JunctionStage stage() const;
    // The name the picture of the present state is offered under, without its ending.
    QString pictureName() const;
    // The present state as LeadToState leads a window there: nothing before
    // START, the formation's ticks while it forms, then the bar's walk and,
    // while the current runs, the fewest of its ticks that bring it where it
    // is (CurrentStepsTo).
    LessonState lessonState() const;

    // Holds the clocks, so that nothing moves by itself, until as many
    // releases; STOP, START, the bar and the tick handlers work as ever.
    void holdClocks();
    void releaseClocks();

    // The device pixel ratio of the picture that is copied and saved, and of
    // the bitmaps in a print.
    static constexpr qreal PictureRatio = 2;
    static constexpr qreal PrintRatio = 3;

private:
    void createComponents();
    void bindEvents();
    void bindCommands();
    void nameForScreenReaders();
    // Tells screen readers the present state: the voltage, the band diagram and the operating point.
    void describeState();

    void start();
    void stop();
    void moveDepletionEdgeCarriers();
    void followWalk(int position);
    Picture* concentrationPicture(ConcentrationChart chart) const;
    void setPaused(bool paused);

    bool paused_ = false;
    // Where the bar's walk began (0 V after the formation, or 0,6 V, where
    // every carrier is home and what came before no longer shows), where it
    // turned, and where it stands.
    std::vector<int> walk_;
    // Where the last picture was saved, for the next.
    QString saveFolder_;
    HelpWindow* help_ = nullptr;
};
