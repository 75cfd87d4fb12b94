/*
 * Checks where PlaceCarriers puts electrons, holes and ions, and which carriers it shows. A test
 * sets the Left of the pictures it is about, then calls placeAt, which sets the state, recomputes
 * the curves and places the pictures, and finally reads Top or visibility. Top follows from the
 * band level, the picture's Left and, for an electron, the distance to its own hole. Visibility is
 * written while the forward current flows and otherwise stays as it was.
 */
#include "tests/support/WindowFixture.h"

#include "toolkit/Picture.h"
#include "toolkit/Timer.h"

namespace {

using PictureMember = Picture* TForm1::*;

class PlaceCarriersTest : public WindowTest {
protected:
    // As the handlers do after a change of the band level: new curves, then the placement.
    void placeAt(int bandLevel)
    {
        // The state comes first because the curves are computed from it; placing the pictures
        // without new curves would leave them on the bands of the level before.
        form->State.Started = 1;
        form->State.BandLevel = bandLevel;
        form->ComputeBandCurves();
        form->PlaceCarriers();
    }

    // Timer1 running as during the forward current, with a period far longer than any test.
    void runForwardCurrentTimer()
    {
        // The period is set before the timer starts, so no tick can come and move the carriers
        // between setting a Left and reading the result.
        form->Timer1->setInterval(100000);
        form->Timer1->setEnabled(true);
    }

    Picture* picture(PictureMember member) const { return form.get()->*member; }
};

} // namespace

TEST_F(PlaceCarriersTest, PicturesSitOnTheBandsAtTheirStoredPlaces)
{
    struct TopCase {
        const char* name;
        int bandLevel;
        PictureMember picture;
        int top;
    };
    // At level 7 the bands are flat, with electrons at 100 and holes at 225, 125 rows apart. As
    // the level falls, the left side rises and the right side sinks: hole Image12 goes from 225 to
    // 209 at level 0, electron Image1 from 100 to 116 and then to 183 at level -30. Pictures
    // marked as hidden are placed by the same rule.
    constexpr TopCase cases[] = {
        {"level 7: electron Image1 on the flat conduction level", 7, &TForm1::Image1, 100},
        {"level 7: hole Image12 on the flat valence level", 7, &TForm1::Image12, 225},
        {"level 7: acceptor Image30 at 320", 7, &TForm1::Image30, 170},
        {"level 7: acceptor Image52 at 392", 7, &TForm1::Image52, 160},
        {"level 7: donor Image31 at 424", 7, &TForm1::Image31, 165},
        {"level 7: donor Image54 at 800", 7, &TForm1::Image54, 150},
        {"level 0: electron Image1 at 498", 0, &TForm1::Image1, 116},
        {"level 0: electron Image10 at 840", 0, &TForm1::Image10, 121},
        {"level 0: hole Image12 at 320", 0, &TForm1::Image12, 209},
        {"level 0: hidden hole Image20 at -8", 0, &TForm1::Image20, 205},
        {"level 0: hidden acceptor Image24", 0, &TForm1::Image24, 154},
        {"level 0: acceptor Image51", 0, &TForm1::Image51, 154},
        {"level 0: hidden donor Image36", 0, &TForm1::Image36, 170},
        {"level 0: donor Image53", 0, &TForm1::Image53, 170},
        {"level -30: electron Image1 at 498", -30, &TForm1::Image1, 183},
        {"level -30: electron Image10 at 840", -30, &TForm1::Image10, 208},
        {"level -30: hidden hole Image20 at -8", -30, &TForm1::Image20, 117},
        {"level -30: acceptor Image21 at 32", -30, &TForm1::Image21, 67},
        {"level -30: acceptor Image52 at 392", -30, &TForm1::Image52, 130},
        {"level -30: donor Image31 at 424", -30, &TForm1::Image31, 190},
        {"level -30: donor Image54 at 800", -30, &TForm1::Image54, 257},
    };
    for (const TopCase& c : cases) {
        placeAt(c.bandLevel);
        EXPECT_EQ(picture(c.picture)->top(), c.top) << c.name;
    }
}

TEST_F(PlaceCarriersTest, ElectronsDropToTheValenceLevelNearTheirOwnHole)
{
    // At level -30 an electron at Left 498 has Top 183 on the conduction level and
    // 183 + 125 = 308 on the valence level.
    constexpr int ElectronLeft = 498;
    constexpr int ConductionTop = 183;
    constexpr int ValenceTop = 308;
    struct PairCase {
        const char* name;
        PictureMember electron;
        PictureMember hole;
        int distance;
        int top;
    };
    // Two rows enclose each limit by one pixel: the electron drops at a distance below 16 for
    // Image41, below 11 for Image42 and below 15 for the roster pair. Image41 belongs to Image44
    // and Image42 to Image43, crosswise.
    constexpr PairCase cases[] = {
        {"Image41 15 right of Image44", &TForm1::Image41, &TForm1::Image44, 15, ValenceTop},
        {"Image41 16 right of Image44", &TForm1::Image41, &TForm1::Image44, 16, ConductionTop},
        {"Image42 10 right of Image43", &TForm1::Image42, &TForm1::Image43, 10, ValenceTop},
        {"Image42 11 right of Image43", &TForm1::Image42, &TForm1::Image43, 11, ConductionTop},
        {"roster Image3 14 right of Image13", &TForm1::Image3, &TForm1::Image13, 14, ValenceTop},
        {"roster Image3 15 right of Image13", &TForm1::Image3, &TForm1::Image13, 15, ConductionTop},
    };
    for (const PairCase& c : cases) {
        picture(c.electron)->setLeft(ElectronLeft);
        // For a distance of 15 the hole goes to 498 - 15 = 483. The second row of a pair starts
        // with the electron still at 308, so it also shows that the electron is lifted back to
        // 183.
        picture(c.hole)->setLeft(ElectronLeft - c.distance);
        placeAt(-30);
        EXPECT_EQ(picture(c.electron)->top(), c.top) << c.name;
    }
}

TEST_F(PlaceCarriersTest, WhileTheCurrentFlowsCarriersBeyondTheirRunAreHidden)
{
    // Electron Image4 and its hole Image14; each starts in the opposite visibility, so that
    // every expected value must be written.
    struct VisibilityCase {
        const char* name;
        int electronLeft;
        int holeLeft;
        bool electronShown;
        bool holeShown;
    };
    // Neighbouring rows lie on either side of a limit: 800 is the last Left at which the electron
    // shows, 20 the last for the hole. A hole past 360 stays until its electron has passed 700.
    // Equal Lefts, as 510 and 510, still show both, and one pixel further left the electron has
    // passed its hole and both go.
    constexpr VisibilityCase cases[] = {
        {"electron at the end of its run", 800, 300, true, true},
        {"electron beyond the end of its run", 801, 300, false, true},
        {"hole at the end of its run", 600, 20, true, true},
        {"hole beyond the end of its run", 600, 19, true, false},
        {"hole past 360 with its electron at 700", 700, 361, true, true},
        {"hole past 360 with its electron past 700", 701, 361, true, false},
        {"electron just right of its hole", 510, 510, true, true},
        {"electron past its hole", 509, 510, false, false},
        {"pair recombined at the P side", 459, 99, false, true},
        {"electron back at 460", 460, 99, true, true},
    };
    runForwardCurrentTimer();
    for (const VisibilityCase& c : cases) {
        form->Image4->setLeft(c.electronLeft);
        form->Image14->setLeft(c.holeLeft);
        form->Image4->setVisible(!c.electronShown);
        form->Image14->setVisible(!c.holeShown);
        placeAt(8);
        EXPECT_EQ(form->Image4->visible(), c.electronShown) << c.name;
        EXPECT_EQ(form->Image14->visible(), c.holeShown) << c.name;
    }
}

TEST_F(PlaceCarriersTest, WithoutTheCurrentVisibilityIsLeftAlone)
{
    // Timer1 is not started here, so no current flows. The pictures are given visibilities that
    // the rules above would change, and Tops are still expected to be the level 0 values of the
    // placement table.
    form->Image10->hide();
    form->Image20->hide();
    form->Image3->hide();
    form->Image9->setLeft(801);
    placeAt(0);

    EXPECT_FALSE(form->Image10->visible());
    EXPECT_FALSE(form->Image20->visible());
    EXPECT_FALSE(form->Image3->visible()) << "hidden although the forward-current rules would show it";
    EXPECT_TRUE(form->Image9->visible()) << "shown although the forward-current rules would hide it";
    EXPECT_EQ(form->Image10->top(), 121) << "hidden pictures are placed all the same";
    EXPECT_EQ(form->Image20->top(), 205) << "hidden pictures are placed all the same";
}
