#include "assets/Pictures.h"
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Panel.h"
#include "toolkit/Picture.h"

// How the pictures show over what lies beneath them in the window: a
// transparent picture leaves out the colour of its bitmap's bottom-left pixel.

namespace {

const QRgb black = 0x000000;
const QRgb white = 0xFFFFFF;
const QRgb red = 0xFF0000;

// At band level 7 the conduction-band edge covers Panel1 rows 117..119.
constexpr int edgeRow = 118;

} // namespace

TEST_F(WindowTest, DiagramShowsThroughTheWhiteOfACarrierButNotThroughAnIon)
{
    ClickButton1(*form); // flat bands at level 7
    // The electron's corner pixel (0, 0) is white; its rim pixel (3, 0) is black.
    form->Image9->setTop(edgeRow);
    // The acceptor's interior row 3 is white from column 2 to 9.
    form->Image21->setLeft(700);
    form->Image21->setTop(edgeRow - 3);
    const QImage panel = form->Panel1->grab().toImage();

    const QImage& electron = picture(PictureKey::ElectronPicture);
    ASSERT_EQ(electron.pixel(0, 0) & 0xFFFFFF, white);
    EXPECT_EQ(pixel(panel, 800, edgeRow), black) << "the edge shows through the electron's white corner";
    EXPECT_EQ(pixel(panel, 800 + 14, edgeRow), black) << "and beside the 12 x 12 bitmap in its 17 x 17 component";

    for (int x = 702; x <= 709; ++x)
        EXPECT_EQ(pixel(panel, x, edgeRow), white) << "the ion hides the edge at column " << x;
    EXPECT_EQ(pixel(panel, 700 + 14, edgeRow), black) << "but not beside its bitmap";
}

TEST_F(WindowTest, CurrentStripShowsRedDashesAndLetsTheCircuitShowInItsGaps)
{
    // Moved so that its first gap (offsets 8..15) lies over the diode's left bar, columns 83..85.
    form->Image58->setLeft(70);
    form->Image58->setVisible(true);
    const QImage circuit = form->Panel3->grab().toImage();
    for (int row = 13; row <= 15; ++row) {
        for (int x = 70; x <= 77; ++x)
            EXPECT_EQ(pixel(circuit, x, row), red) << "dash at column " << x << ", row " << row;
        for (int x = 83; x <= 85; ++x)
            EXPECT_EQ(pixel(circuit, x, row), black) << "the diode through the gap at column " << x;
        EXPECT_EQ(pixel(circuit, 80, row), white);
        EXPECT_EQ(pixel(circuit, 86, row), red) << "the next dash";
    }
    EXPECT_EQ(pixel(circuit, 75, 16), white) << "only three rows of the strip show";
}
