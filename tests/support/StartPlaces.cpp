/*
 * Compares the window with the state STOP must restore and reports all differences at once.
 * Pointers to members name the pictures, so the tables are constant and serve any form. The check
 * goes through the electrons and holes, then the ions, then the pictures that must be hidden, and
 * last the read-out; each mismatch adds a line to one text, and an empty text at the end means
 * success.
 */
#include "tests/support/StartPlaces.h"

#include "toolkit/Label.h"
#include "toolkit/Picture.h"

#include <span>
#include <sstream>

namespace {

constexpr Picture* TForm1::*charts[] = {&TForm1::Image59, &TForm1::Image60, &TForm1::Image61,
                                         &TForm1::Image62, &TForm1::Image63, &TForm1::Image64};
constexpr Picture* TForm1::*currentStrips[] = {&TForm1::Image58, &TForm1::Image65, &TForm1::Image67,
                                                &TForm1::Image68, &TForm1::Image70, &TForm1::Image57};
constexpr Picture* TForm1::*signs[] = {&TForm1::Image47, &TForm1::Image48, &TForm1::Image45, &TForm1::Image46,
                                        &TForm1::Image49, &TForm1::Image50, &TForm1::Image69};

} // namespace

testing::AssertionResult IsAtStartPlaces(const TForm1& form)
{
    std::ostringstream differences;
    // Takes positions and visibility alike: a bool arrives as 0 or 1, so a wrongly shown picture
    // reads "visible is 1, should be 0".
    const auto expect = [&](const Picture* picture, const char* what, int actual, int wanted) {
        if (actual != wanted)
            differences << "\n  " << picture->objectName().toStdString() << " " << what << " is " << actual
                        << ", should be " << wanted;
    };

    for (const StartPlace& place : StartPlaces) {
        const Picture* picture = form.*place.picture;
        // These two have a start place like the rest but must be hidden there.
        const bool hidden = picture == form.Image10 || picture == form.Image20;
        expect(picture, "Left", picture->left(), place.left);
        expect(picture, "Top", picture->top(), place.top);
        expect(picture, "visible", picture->visible(), !hidden);
    }
    // Carriers 21 to 32 belong at height 174 and 33 to 44 at 150. Only their height is compared,
    // not their column.
    for (int i = 21; i <= 44; ++i)
        expect(form.Carriers[i], "Top", form.Carriers[i]->top(), i <= 32 ? 174 : 150);
    expect(form.Image66, "visible", form.Image66->visible(), true);
    using Group = std::span<Picture* TForm1::* const>;
    // A span lets arrays of different lengths, six, six and seven pictures, go through the same
    // loop.
    for (const Group group : {Group(charts), Group(currentStrips), Group(signs)}) {
        for (Picture* TForm1::*member : group)
            expect(form.*member, "visible", (form.*member)->visible(), false);
    }
    // Two spaces stand before the number, because the sign's place is kept at 0 V.
    if (form.Label1->caption() != QString::fromUtf8("Vnější napětí:  0,0 V"))
        differences << "\n  Label1 reads \"" << form.Label1->caption().toStdString() << "\"";

    const std::string text = differences.str();
    if (text.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not at the start places:" << text;
}
