#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/ScrollBar.h"

#include <span>

namespace {

// A picture's Left at START and after the seventh move of the formation.
struct Path {
    int start;
    int afterSeventhMove;
};

// Every electron and hole of the formation, the junction pairs first: the
// pictures that drift and the three that stand still. Image16 and Image19 start elsewhere in the stored
// layout than after STOP.
struct Drift {
    Picture* TForm1::*picture;
    Path fromStop;
    Path fromStoredLayout;
};
constexpr Drift drifts[] = {
    {&TForm1::Image41, {424, 375}, {424, 375}}, {&TForm1::Image42, {460, 404}, {460, 404}},
    {&TForm1::Image43, {360, 416}, {360, 416}}, {&TForm1::Image44, {392, 441}, {392, 441}},
    {&TForm1::Image1, {498, 442}, {498, 442}},  {&TForm1::Image2, {536, 466}, {536, 466}},
    {&TForm1::Image3, {568, 512}, {568, 512}},  {&TForm1::Image4, {608, 566}, {608, 566}},
    {&TForm1::Image5, {648, 613}, {648, 613}},  {&TForm1::Image6, {688, 660}, {688, 660}},
    {&TForm1::Image7, {728, 714}, {728, 714}},  {&TForm1::Image8, {768, 754}, {768, 754}},
    {&TForm1::Image9, {800, 800}, {800, 800}},  {&TForm1::Image10, {840, 840}, {840, 840}},
    {&TForm1::Image11, {256, 305}, {256, 305}}, {&TForm1::Image12, {320, 383}, {320, 383}},
    {&TForm1::Image13, {288, 358}, {288, 358}}, {&TForm1::Image14, {216, 258}, {216, 258}},
    {&TForm1::Image15, {176, 211}, {176, 211}}, {&TForm1::Image16, {64, 71}, {63, 70}},
    {&TForm1::Image17, {144, 158}, {144, 158}}, {&TForm1::Image18, {24, 31}, {24, 31}},
    {&TForm1::Image19, {96, 103}, {93, 100}},   {&TForm1::Image20, {-8, -8}, {-8, -8}},
};

// The junction pairs tick by tick: the electron's Left minus its hole's,
// whether the pair is still shown, and whether the electron is drawn on the
// valence level.
struct TickRow {
    int tick;
    int gap41to44;
    int gap42to43;
    bool pair41Shown;
    bool pair42Shown;
    bool image41Low;
    bool image42Low;
};
constexpr TickRow tickRows[] = {
    {1, 18, 84, true, true, false, false},    {2, 4, 68, true, true, true, false},
    {3, -10, 52, false, true, true, false},   {4, -24, 36, false, true, true, false},
    {5, -38, 20, false, true, true, false},   {6, -52, 4, false, true, true, true},
    {7, -66, -12, false, false, true, true},
};

// The roster's Lefts once the formation has ended: equilibrium places, with
// Image1 and Image12 just outside the depletion strip.
constexpr int equilibriumLefts[] = {436, 464, 512, 560, 608, 656, 712, 760, 800, 840,
                                    310, 387, 358, 264, 216, 70,  160, 32,  100, -8};

// Conduction level is near Top 100 and valence level near 225 for every band level of the formation.
bool drawnOnValenceLevel(const Picture* carrier)
{
    return carrier->top() > 160;
}

class FormationTest : public WindowTest {
protected:
    // START and the seven ticks, with every picture checked after each tick.
    void runFormation(Path Drift::*origin)
    {
        const QString readOut = form->Label1->caption();
        for (const Drift& drift : drifts) {
            const Picture* picture = form.get()->*drift.picture;
            ASSERT_EQ(picture->left(), (drift.*origin).start) << picture->objectName().toStdString();
        }

        ClickButton1(*form);
        EXPECT_FALSE(form->Image47->visible());
        EXPECT_FALSE(form->Image48->visible());

        for (const TickRow& row : tickRows) {
            SCOPED_TRACE(testing::Message() << "tick " << row.tick);
            TickFormation(*form, 1);
            EXPECT_EQ(form->State.BandLevel, 7 - row.tick);
            EXPECT_EQ(form->Image41->left() - form->Image44->left(), row.gap41to44);
            EXPECT_EQ(form->Image42->left() - form->Image43->left(), row.gap42to43);
            EXPECT_EQ(form->Image41->visible(), row.pair41Shown);
            EXPECT_EQ(form->Image44->visible(), row.pair41Shown);
            EXPECT_EQ(form->Image42->visible(), row.pair42Shown);
            EXPECT_EQ(form->Image43->visible(), row.pair42Shown);
            EXPECT_EQ(drawnOnValenceLevel(form->Image41), row.image41Low);
            EXPECT_EQ(drawnOnValenceLevel(form->Image42), row.image42Low);
            EXPECT_TRUE(form->Image47->visible());
            EXPECT_TRUE(form->Image48->visible());
            EXPECT_EQ(form->Label1->caption(), readOut);
            if (row.tick < 7) {
                for (const Drift& drift : drifts) {
                    const Path& path = drift.*origin;
                    const Picture* picture = form.get()->*drift.picture;
                    EXPECT_EQ(picture->left(), path.start + row.tick * (path.afterSeventhMove - path.start) / 7)
                        << picture->objectName().toStdString();
                }
            }
        }

        EXPECT_EQ(form->ScrollBar1->position(), 0);
        for (int i = 1; i <= 20; ++i)
            EXPECT_EQ(form->Carriers[i]->left(), equilibriumLefts[i - 1]) << "Carriers[" << i << "]";
        for (const Drift& drift : std::span(drifts).first(4)) {
            const Picture* picture = form.get()->*drift.picture;
            EXPECT_EQ(picture->left(), (drift.*origin).afterSeventhMove) << picture->objectName().toStdString();
            EXPECT_FALSE(picture->visible()) << picture->objectName().toStdString();
        }
    }
};

TEST_F(FormationTest, SevenTicksFromTheStoredLayout)
{
    runFormation(&Drift::fromStoredLayout);
}

TEST_F(FormationTest, SevenTicksAgainAfterStopInTheMiddle)
{
    ClickButton1(*form);
    TickFormation(*form, 3);
    ClickButton1(*form);
    runFormation(&Drift::fromStop);
}

} // namespace
