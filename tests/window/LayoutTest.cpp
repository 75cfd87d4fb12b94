/*
 * Checks the window as it stands after creation: the component tree against the stored layout, the
 * start values of controls and simulation state, what is in sight, and how the focus moves.
 * Structure is read from Qt's object tree, where the order of a parent's children is also the
 * order in which they paint. Visible effects are read from grabs, either of one panel or of the
 * whole client area where one panel covers another. Tests that need a picture elsewhere move or
 * show it themselves before they grab.
 */
#include "app/Layout.h"
#include "assets/Pictures.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"
#include "toolkit/PushButton.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

QObject* componentOf(TForm1& form, const ComponentRecord& record)
{
    // The slot is a variant of member pointers to different component types; the stated return
    // type brings all of them to QObject*, as std::visit needs one result type.
    return std::visit([&form](auto slot) -> QObject* { return form.*slot; }, record.slot);
}

// Colours without an alpha byte: a pixel read straight from a bitmap is masked with 0xFFFFFF
// before it is compared with them.
const QRgb white = 0xFFFFFF;
const QRgb skyBlue = 0xA6CAF0;

} // namespace

TEST_F(WindowTest, EveryComponentIsCreatedInStoredOrderUnderItsParent)
{
    const auto layout = storedLayout();
    ASSERT_EQ(layout.size(), 84u);
    // The child index last seen under each parent. A parent starts at -1, so that index 0 passes,
    // and after that an index has to exceed the one before: 0, 2, 3 passes, 0, 3, 2 does not.
    // Children without a row may lie between.
    std::map<QObject*, int> lastIndexUnder;
    for (const ComponentRecord& record : layout) {
        QObject* component = componentOf(*form, record);
        ASSERT_NE(component, nullptr) << record.name;
        EXPECT_EQ(component->objectName(), record.name) << "the member and its row disagree";
        auto* widget = qobject_cast<QWidget*>(component);
        if (!widget)
            continue; // a timer
        // A record without a parent belongs directly to the scrolled client area, not to the form.
        QWidget* parent = record.parent ? static_cast<QWidget*>(form.get()->*record.parent) : form->client();
        EXPECT_EQ(widget->parentWidget(), parent) << record.name;
        const int index = static_cast<int>(parent->children().indexOf(widget));
        EXPECT_GT(index, lastIndexUnder.try_emplace(parent, -1).first->second) << record.name << " is out of creation order";
        lastIndexUnder[parent] = index;
    }
}

TEST_F(WindowTest, WindowCaptionPlaceAndClientArea)
{
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("P-N přechod"));
    EXPECT_EQ(form->pos(), QPoint(57, 20));
    EXPECT_EQ(form->size(), QSize(903, 615));
    auto* scrollArea = form->findChild<QScrollArea*>();
    ASSERT_NE(scrollArea, nullptr);
    EXPECT_FALSE(scrollArea->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scrollArea->verticalScrollBar()->isVisible());
    EXPECT_EQ(pixel(grabClient(), 890, 10), white);
    EXPECT_FALSE(form->windowIcon().isNull());

    form->resize(700, 500);
    // The resize takes effect on the scroll bars through events, so these must run before
    // visibility is read.
    QApplication::processEvents();
    EXPECT_TRUE(scrollArea->horizontalScrollBar()->isVisible()) << "smaller than the components: scroll bars";
    EXPECT_TRUE(scrollArea->verticalScrollBar()->isVisible());
}

TEST_F(WindowTest, StartStateOfTheControls)
{
    EXPECT_EQ(form->Label1->caption(), QString::fromUtf8("Vnější napětí:  0,0 V"));
    EXPECT_EQ(form->Label1->pos(), QPoint(28, 69));
    EXPECT_EQ(form->Button1->caption(), "START");
    EXPECT_FALSE(form->ScrollBar1->isEnabled());
    EXPECT_EQ(form->ScrollBar1->position(), 0);
    EXPECT_EQ(form->ScrollBar1->minimum(), -30);
    EXPECT_EQ(form->ScrollBar1->maximum(), 8);
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(form->Timer1->interval(), 200);
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_EQ(form->Timer2->interval(), 300);
}

TEST_F(WindowTest, CreationHandlerSetsTheStartStateAndTheRoster)
{
    const SimulationState& state = form->State;
    EXPECT_EQ(state.Started, 0);
    EXPECT_EQ(state.BandLevel, 7);
    EXPECT_EQ(state.PreviousLevel, 7);
    EXPECT_EQ(state.FlowPhase, 0);
    EXPECT_EQ(state.CurveWidth, 0) << "the curves wait for START";
    EXPECT_EQ(state.HomeLeft[1], 426);
    // The same point at which the plot marks position 8: column 237, row 45.
    EXPECT_EQ(state.IvPoints[8], (Point{237, 45}));

    struct Row {
        int index;
        Picture* TForm1::*picture;
    };
    // The roster index is not the picture's number throughout. Image51 and Image52 take places 31
    // and 32, which shifts Image31 to 33 and Image40 to 42, and Image53 and Image54 close the
    // list. The rows test the ends of these runs.
    const Row roster[] = {{1, &TForm1::Image1},   {10, &TForm1::Image10}, {11, &TForm1::Image11},
                          {20, &TForm1::Image20}, {21, &TForm1::Image21}, {30, &TForm1::Image30},
                          {31, &TForm1::Image51}, {32, &TForm1::Image52}, {33, &TForm1::Image31},
                          {42, &TForm1::Image40}, {43, &TForm1::Image53}, {44, &TForm1::Image54}};
    for (const Row& row : roster)
        EXPECT_EQ(form->Carriers[row.index], form.get()->*row.picture) << "Carriers[" << row.index << "]";
}

TEST_F(WindowTest, BandDiagramPanelPaintsInStoredOrder)
{
    QStringList order;
    for (QObject* child : form->Panel1->children())
        order << child->objectName();
    // Later children paint over earlier ones, so PaintBox1 has to come first to lie beneath the
    // pictures, and the two labels end up on top.
    const QStringList expected =
        QString("PaintBox1 Image12 Image13 Image14 Image15 Image16 Image17 Image18 Image19 Image20 "
                "Image21 Image22 Image23 Image24 Image25 Image26 Image27 Image28 Image29 Image30 "
                "Image31 Image32 Image33 Image34 Image35 Image36 Image37 Image38 Image39 Image40 "
                "Image11 Image43 Image44 Image41 Image42 Image1 Image6 Image2 Image7 Image3 Image8 Image4 Image9 "
                "Image5 Image10 Image47 Image48 Image51 Image52 Image53 Image54 Label2 Label3")
            .split(' ');
    EXPECT_EQ(order, expected);
}

TEST_F(WindowTest, PicturesThatStartOutOfSight)
{
    // The visible flag says nothing about being in sight: Image10 is switched on but placed
    // outside the panel, while the other three are switched off.
    EXPECT_TRUE(form->Image10->visible());
    EXPECT_FALSE(form->Panel1->rect().intersects(form->Image10->geometry())) << "Image10 is wholly right of Panel1";
    EXPECT_FALSE(form->Image20->visible());
    EXPECT_FALSE(form->Image24->visible());
    EXPECT_FALSE(form->Image36->visible());
}

TEST_F(WindowTest, Image20ShowsFourColumnsAtTheLeftEdge)
{
    form->Image20->setVisible(true);
    const QImage panel = form->Panel1->grab().toImage();
    const QImage& hole = picture(PictureKey::HolePicture);
    int colouredInside = 0;
    // Image20 stands at Left -8, so its bitmap columns 0 to 7 are cut off and columns 8 to 11 land
    // on panel columns 0 to 3. The count of coloured pixels keeps the comparison from passing on a
    // wholly white area.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(pixel(panel, x, 225 + y), hole.pixel(x + 8, y) & 0xFFFFFF) << "bitmap column " << x + 8;
            colouredInside += (hole.pixel(x + 8, y) & 0xFFFFFF) != white;
        }
        EXPECT_EQ(pixel(panel, 4, 225 + y), white) << "nothing of Image20 beyond column 3";
    }
    EXPECT_GT(colouredInside, 0);
}

TEST_F(WindowTest, ControlPanelCoversTheBottomLeftCornerOfTheDiagramPanel)
{
    // Panel1's point (10, 290) lies under Panel2: a picture shown there is not seen.
    form->Image20->setLeft(10);
    form->Image20->setTop(290);
    form->Image20->setVisible(true);
    // Panel2 is not a child of Panel1, so a grab of Panel1 alone would leave it out and show the
    // picture.
    const QImage client = grabClient();
    // The twelve rows of the bitmap, turned into client coordinates: Panel1's row 290 is client
    // row 306.
    for (int y = 290; y < 302; ++y)
        EXPECT_EQ(pixel(client, 35 + 12, 16 + y), skyBlue);
    // The raised bevel: light along the top edge, dark along the bottom edge.
    EXPECT_NE(pixel(client, 60, 288), pixel(client, 60, 288 + 128));
    // The bevel takes rows 288 to 290, so row 291 is the first of the plain panel colour.
    EXPECT_EQ(pixel(client, 60, 288 + 3), skyBlue);
}

TEST_F(WindowTest, ButtonHasTheFocusAndTheSpaceBarPressesIt)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    QTest::keyClick(form->Button1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button1) << "the disabled scroll bar takes no focus";

    form->ScrollBar1->setEnabled(true);
    QTest::keyClick(form->Button1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ScrollBar1);
    QTest::keyClick(form->ScrollBar1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    // The focus is already back on the button, so disabling the bar restores the start state
    // without moving it.
    form->ScrollBar1->setEnabled(false);

    QTest::keyClick(form->Button1, Qt::Key_Space);
    EXPECT_EQ(form->Button1->caption(), "STOP");
}
