/*
 * Drives the scroll bar of the window and checks what each position changes: carrier places,
 * read-out, pictures and stored state. Most tests first form the junction with FormJunction and
 * then move the bar, either step by step or in one change; one test moves it before the start and
 * expects nothing else to react. The carrier test depends on the path taken, so its order of moves
 * matters. The table-driven test runs once per row of positionRows, each time in a window of its
 * own.
 */
#include "tests/support/StateTable.h"
#include "tests/support/WindowFixture.h"
#include "toolkit/Label.h"
#include "toolkit/Picture.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/Timer.h"

#include <QList>

#include <vector>

namespace {

// The Lefts of the carriers at the depletion edges, from the junction outward:
// electrons Image1, Image2, Image3 and holes Image12, Image13, Image11.
struct EdgeLefts {
    int image1, image2, image3;
    int image12, image13, image11;
    friend bool operator==(const EdgeLefts&, const EdgeLefts&) = default;
    // GoogleTest prints the operands of a failed EXPECT_EQ through this operator, so a mismatch
    // names the Lefts instead of showing raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const EdgeLefts& l)
    {
        return out << "electrons " << l.image1 << ", " << l.image2 << ", " << l.image3 << " / holes " << l.image12
                   << ", " << l.image13 << ", " << l.image11;
    }
};

EdgeLefts edgeLefts(const TForm1& form)
{
    // The values fill the struct by position, so their order must stay that of its members:
    // Image11 comes last, after Image13.
    return {form.Image1->left(),  form.Image2->left(),  form.Image3->left(),
            form.Image12->left(), form.Image13->left(), form.Image11->left()};
}

constexpr EdgeLefts afterFormation{436, 464, 512, 387, 358, 310};

class BiasControlTest : public WindowTest {};

TEST_F(BiasControlTest, EdgeCarriersFollowTheStripDownToMinus30AndBack)
{
    struct Row {
        int position;
        EdgeLefts lefts;
    };
    // Each step down moves Image1 right and Image12 left by 2, so after 30 steps 436 becomes 496
    // and 387 becomes 327. An outer carrier stays put until the inner one would come closer than
    // 20 pixels: at -4 Image1 is at 444 and Image2 still at 464, at -5 they are at 446 and 466.
    // Image3 and Image11 join in the same way at -19. The rows must run downward, since each
    // continues from the one before.
    constexpr Row downward[] = {
        {-1, {438, 464, 512, 385, 358, 310}},  {-4, {444, 464, 512, 379, 358, 310}},
        {-5, {446, 466, 512, 377, 357, 310}},  {-18, {472, 492, 512, 351, 331, 310}},
        {-19, {474, 494, 514, 349, 329, 309}}, {-30, {496, 516, 536, 327, 307, 287}},
    };

    FormJunction(*form);
    EXPECT_EQ(edgeLefts(*form), afterFormation);
    for (const Row& row : downward) {
        StepScrollBarTo(*form, row.position);
        EXPECT_EQ(edgeLefts(*form), row.lefts) << "at position " << row.position;
    }

    StepScrollBarTo(*form, 0);
    // The way back does not end exactly at afterFormation: Image13 and Image11 stand one pixel
    // further right, at 359 and 311. Going down, their first move was a single pixel, 358 to 357
    // and 310 to 309, and coming back they end 2 above those values.
    EXPECT_EQ(edgeLefts(*form), (EdgeLefts{436, 464, 512, 387, 359, 311}));
    StepScrollBarTo(*form, 5);
    // Above 0 only the innermost pair moves on, by 2 per step towards the junction: 436 - 10 is
    // 426 and 387 + 10 is 397.
    EXPECT_EQ(edgeLefts(*form), (EdgeLefts{426, 464, 512, 397, 359, 311}));
}

TEST_F(BiasControlTest, ChangeBeforeStartChangesNothing)
{
    // Every component that can move or hide; the scroll bar itself is left out.
    QList<QWidget*> components = form->findChildren<QWidget*>();
    components.removeAll(form->ScrollBar1);
    // The two vectors run parallel to components, so the same index means the same widget in all
    // three, and the list must not change between recording and comparing.
    std::vector<QRect> geometries;
    std::vector<bool> hidden;
    for (const QWidget* component : components) {
        geometries.push_back(component->geometry());
        // isHidden() reports the widget's own flag, so the result does not depend on whether a
        // parent is shown.
        hidden.push_back(component->isHidden());
    }
    const QString readOut = form->Label1->caption();

    form->ScrollBar1->setPosition(-15);

    // The bar must really have moved; otherwise the checks below would pass without any change
    // having been made.
    ASSERT_EQ(form->ScrollBar1->position(), -15);
    EXPECT_EQ(form->Label1->caption(), readOut);
    EXPECT_EQ(form->State.Started, 0);
    EXPECT_EQ(form->State.BandLevel, 7);
    EXPECT_EQ(form->State.PreviousLevel, 7);
    EXPECT_FALSE(form->Timer1->enabled());
    for (qsizetype i = 0; i < components.size(); ++i) {
        const auto n = static_cast<std::size_t>(i);
        EXPECT_TRUE(components[i]->geometry() == geometries[n]) << components[i]->objectName().toStdString();
        EXPECT_EQ(components[i]->isHidden(), hidden[n]) << components[i]->objectName().toStdString();
    }
}

// What a position shows: read-out, concentration chart, signs, battery and current.
struct PositionRow {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores; hence Minus30 and not -30.
    const char* name;
    int position;
    // UTF-8 text with a decimal comma. Values from zero up have a second space where the minus
    // sign would stand.
    const char* readOut;
    // A pointer to member lets the table exist without a window; the test applies it to its own
    // form.
    Picture* TForm1::*chart;
    bool reverseSigns;  // Image46, Image50 and the reversed battery Image69
    bool forwardSigns;  // Image45, Image49
    bool current;       // current strips instead of the space-charge signs
};

// The rows sit on both sides of each change of chart: -21 and -20, -13 and -12, -5 and -4, 3 and
// 4, 6 and 7. At 0 neither pair of signs is shown, and the current starts at 7.
const PositionRow positionRows[] = {
    {"Minus30", -30, "Vnější napětí: -3,0 V", &TForm1::Image62, true, false, false},
    {"Minus21", -21, "Vnější napětí: -2,1 V", &TForm1::Image62, true, false, false},
    {"Minus20", -20, "Vnější napětí: -2,0 V", &TForm1::Image61, true, false, false},
    {"Minus15", -15, "Vnější napětí: -1,5 V", &TForm1::Image61, true, false, false},
    {"Minus13", -13, "Vnější napětí: -1,3 V", &TForm1::Image61, true, false, false},
    {"Minus12", -12, "Vnější napětí: -1,2 V", &TForm1::Image60, true, false, false},
    {"Minus5", -5, "Vnější napětí: -0,5 V", &TForm1::Image60, true, false, false},
    {"Minus4", -4, "Vnější napětí: -0,4 V", &TForm1::Image59, true, false, false},
    {"Minus1", -1, "Vnější napětí: -0,1 V", &TForm1::Image59, true, false, false},
    {"Zero", 0, "Vnější napětí:  0,0 V", &TForm1::Image59, false, false, false},
    {"Plus3", 3, "Vnější napětí:  0,3 V", &TForm1::Image59, false, true, false},
    {"Plus4", 4, "Vnější napětí:  0,4 V", &TForm1::Image63, false, true, false},
    {"Plus6", 6, "Vnější napětí:  0,6 V", &TForm1::Image63, false, true, false},
    {"Plus7", 7, "Vnější napětí:  0,7 V", &TForm1::Image64, false, true, true},
    {"Plus8", 8, "Vnější napětí:  0,8 V", &TForm1::Image64, false, true, true},
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter.
void PrintTo(const PositionRow& row, std::ostream* out)
{
    *out << row.name;
}

class BiasPositionTest : public WindowTest, public testing::WithParamInterface<PositionRow> {};

TEST_P(BiasPositionTest, ShowsTheReadOutAndPicturesOfItsRange)
{
    const PositionRow& row = GetParam();
    FormJunction(*form);
    // Come from the far end of the range, where everything that can differ does.
    JumpScrollBarTo(*form, row.position < 0 ? 8 : -30);
    JumpScrollBarTo(*form, row.position);

    EXPECT_EQ(form->Label1->caption(), QString::fromUtf8(row.readOut));
    // Exactly one of these charts may be visible. No row names Image66, so it must be hidden at
    // every position tested.
    for (Picture* TForm1::*chart : {&TForm1::Image59, &TForm1::Image60, &TForm1::Image61, &TForm1::Image62,
                                     &TForm1::Image63, &TForm1::Image64, &TForm1::Image66}) {
        const Picture* picture = form.get()->*chart;
        EXPECT_EQ(picture->visible(), chart == row.chart) << picture->objectName().toStdString();
    }
    EXPECT_EQ(form->Image46->visible(), row.reverseSigns);
    EXPECT_EQ(form->Image50->visible(), row.reverseSigns);
    EXPECT_EQ(form->Image69->visible(), row.reverseSigns);
    EXPECT_EQ(form->Image45->visible(), row.forwardSigns);
    EXPECT_EQ(form->Image49->visible(), row.forwardSigns);
    EXPECT_EQ(form->Image47->visible(), !row.current);
    EXPECT_EQ(form->Image48->visible(), !row.current);
    for (Picture* strip : {form->Image58, form->Image65, form->Image67, form->Image68, form->Image70, form->Image57})
        EXPECT_EQ(strip->visible(), row.current) << strip->objectName().toStdString();
    // The next change starts from this value, so it must hold the new position even after a jump
    // over many levels.
    EXPECT_EQ(form->State.PreviousLevel, row.position);
}

INSTANTIATE_TEST_SUITE_P(Bias, BiasPositionTest, testing::ValuesIn(positionRows),
                         [](const testing::TestParamInfo<PositionRow>& info) { return std::string(info.param.name); });

} // namespace
