/*
 * Holds the main window's layout as constant data: for each component its place, parent, picture
 * or caption and starting state, and beside it a fixed order of the carrier pictures. Small
 * constexpr functions fill in a record for each kind of component, so a row states only what
 * differs. Records name components by pointers to members of TForm1, not by objects, so the tables
 * exist without a window and fit any form. Callers get both tables as read-only views through
 * storedLayout() and carrierRoster().
 */
#include "app/Layout.h"

#include "model/Bias.h"

namespace {

// The parent of a component that lies directly in the window and in no panel. A null pointer to
// member differs from a pointer to any real member, even the first, so comparing with nullptr
// tells the two cases apart.
constexpr Panel* TForm1::*Window = nullptr;
// Words for the last two arguments of image(). Both are plain bool, so the compiler accepts them
// in the wrong order: visibility comes first, transparency second.
constexpr bool Shown = true;
constexpr bool Hidden = false;
constexpr bool Transparent = true;
constexpr bool Opaque = false;

using enum PictureKey;

// The type of the slot ties the row to a Picture member; naming a label or a timer here does not
// compile.
constexpr ComponentRecord image(const char* name, Picture* TForm1::*slot, Panel* TForm1::*parent, int left, int top,
                                int width, int height, PictureKey picture, bool visible, bool transparent)
{
    // Fields not named here keep the defaults of ComponentRecord, as in the functions below.
    // Designated initializers must follow the order in which the struct declares its fields, so
    // reordering the struct breaks these lines.
    return {.name = name, .slot = slot, .parent = parent, .left = left, .top = top, .width = width,
            .height = height, .visible = visible, .picture = picture, .transparent = transparent};
}

// An electron, hole or ion of the band diagram: a 12 x 12 sprite in a 17 x 17
// picture; electrons and holes are transparent, ions are not.
constexpr ComponentRecord carrier(const char* name, Picture* TForm1::*slot, PictureKey picture, int left, int top,
                                  bool visible)
{
    // Transparency follows from the picture, so a row cannot contradict it: HolePicture gives
    // true, DonorIonPicture gives false. The parent is Panel1 in every case, so left and top count
    // from that panel's corner.
    const bool transparent = picture == ElectronPicture || picture == HolePicture;
    return image(name, slot, &TForm1::Panel1, left, top, 17, 17, picture, visible, transparent);
}

// A paint box has no picture and no caption; its record is only a rectangle in its parent.
constexpr ComponentRecord paintBox(const char* name, PaintBox* TForm1::*slot, Panel* TForm1::*parent, int left,
                                   int top, int width, int height)
{
    return {.name = name, .slot = slot, .parent = parent, .left = left, .top = top, .width = width, .height = height};
}

// Panels lie directly in the window and are never nested, so the place of a panel's child needs
// just one offset: Image12 at 320, 225 in Panel1, itself at 35, 16, starts at 355, 241 in the
// window.
constexpr ComponentRecord panel(const char* name, Panel* TForm1::*slot, int left, int top, int width, int height,
                                unsigned color, int bevelWidth)
{
    return {.name = name, .slot = slot, .parent = Window, .left = left, .top = top, .width = width,
            .height = height, .panelColor = color, .bevelWidth = bevelWidth};
}

// No size is stored for a label: width and height are 0, and only its corner, caption and font are
// given. Code that needs its extent cannot read it from the record.
constexpr ComponentRecord label(const char* name, Label* TForm1::*slot, Panel* TForm1::*parent, int left, int top,
                                const char* caption, FontId font)
{
    return {.name = name, .slot = slot, .parent = parent, .left = left, .top = top, .width = 0, .height = 0,
            .caption = caption, .font = font};
}

// A timer has nothing to show, so its place and size are zeros that only fill the fields. It is
// stored disabled and does not run until something enables it.
constexpr ComponentRecord timer(const char* name, Timer* TForm1::*slot, int interval)
{
    return {.name = name, .slot = slot, .parent = Window, .left = 0, .top = 0, .width = 0, .height = 0,
            .enabled = false, .interval = interval};
}

// Colours with red in the highest byte: 0xA6CAF0 is red 166, green 202, blue 240, a light blue.
// White would read the same in either byte order.
constexpr unsigned clWhite = 0xFFFFFF;
constexpr unsigned clSkyBlue = 0xA6CAF0;

// Rows are not sorted by number, so look a component up by name, not by index. A panel's row
// stands before those of its children, so one pass in order meets the parent first. Name and slot
// repeat the same word, but the compiler checks only the slot. Some pictures share a place and
// take turns: Image45 and Image46 lie on the same spot, and of the seven concentration pictures
// only Image66 starts visible. The scroll bar's range comes from the model, and the bar starts
// disabled.
const ComponentRecord layout[] = {
    image("Image71", &TForm1::Image71, Window, 266, 377, 289, 217, CurrentVoltagePicture, Shown, Opaque),
    image("Image45", &TForm1::Image45, Window, -2, 176, 41, 41, PlusSignPicture, Hidden, Opaque),
    image("Image46", &TForm1::Image46, Window, -2, 176, 41, 41, MinusSignPicture, Hidden, Opaque),
    image("Image49", &TForm1::Image49, Window, 866, 176, 34, 41, MinusSignPicture, Hidden, Opaque),
    image("Image50", &TForm1::Image50, Window, 866, 176, 34, 41, PlusSignPicture, Hidden, Opaque),
    paintBox("PaintBox2", &TForm1::PaintBox2, Window, 264, 376, 289, 209),
    image("Image60", &TForm1::Image60, Window, 581, 377, 301, 209, ConcentrationPictureReverse1, Hidden, Opaque),
    image("Image59", &TForm1::Image59, Window, 578, 375, 301, 209, ConcentrationPictureSmallBias, Hidden, Opaque),
    image("Image66", &TForm1::Image66, Window, 580, 372, 301, 215, ConcentrationPictureSeparated, Shown, Opaque),
    image("Image62", &TForm1::Image62, Window, 580, 373, 301, 215, ConcentrationPictureReverse3, Hidden, Opaque),
    image("Image61", &TForm1::Image61, Window, 580, 376, 301, 209, ConcentrationPictureReverse2, Hidden, Opaque),
    image("Image63", &TForm1::Image63, Window, 578, 375, 301, 209, ConcentrationPictureForward1, Hidden, Opaque),
    image("Image64", &TForm1::Image64, Window, 580, 374, 301, 215, ConcentrationPictureForward2, Hidden, Opaque),

    panel("Panel1", &TForm1::Panel1, 35, 16, 833, 329, clWhite, 0),
    paintBox("PaintBox1", &TForm1::PaintBox1, &TForm1::Panel1, 0, 8, 833, 321),
    carrier("Image12", &TForm1::Image12, HolePicture, 320, 225, Shown),
    carrier("Image13", &TForm1::Image13, HolePicture, 288, 225, Shown),
    carrier("Image14", &TForm1::Image14, HolePicture, 216, 225, Shown),
    carrier("Image15", &TForm1::Image15, HolePicture, 176, 225, Shown),
    carrier("Image16", &TForm1::Image16, HolePicture, 63, 225, Shown),
    carrier("Image17", &TForm1::Image17, HolePicture, 144, 225, Shown),
    carrier("Image18", &TForm1::Image18, HolePicture, 24, 225, Shown),
    carrier("Image19", &TForm1::Image19, HolePicture, 93, 225, Shown),
    carrier("Image20", &TForm1::Image20, HolePicture, -8, 225, Hidden),
    carrier("Image21", &TForm1::Image21, AcceptorIonPicture, 32, 174, Shown),
    carrier("Image22", &TForm1::Image22, AcceptorIonPicture, 64, 174, Shown),
    carrier("Image23", &TForm1::Image23, AcceptorIonPicture, 96, 174, Shown),
    carrier("Image24", &TForm1::Image24, AcceptorIonPicture, 120, 174, Hidden),
    carrier("Image25", &TForm1::Image25, AcceptorIonPicture, 144, 174, Shown),
    carrier("Image26", &TForm1::Image26, AcceptorIonPicture, 176, 174, Shown),
    carrier("Image27", &TForm1::Image27, AcceptorIonPicture, 216, 174, Shown),
    carrier("Image28", &TForm1::Image28, AcceptorIonPicture, 256, 174, Shown),
    carrier("Image29", &TForm1::Image29, AcceptorIonPicture, 288, 174, Shown),
    carrier("Image30", &TForm1::Image30, AcceptorIonPicture, 320, 174, Shown),
    carrier("Image31", &TForm1::Image31, DonorIonPicture, 424, 150, Shown),
    carrier("Image32", &TForm1::Image32, DonorIonPicture, 456, 150, Shown),
    carrier("Image33", &TForm1::Image33, DonorIonPicture, 496, 150, Shown),
    carrier("Image34", &TForm1::Image34, DonorIonPicture, 536, 150, Shown),
    carrier("Image35", &TForm1::Image35, DonorIonPicture, 568, 150, Shown),
    carrier("Image36", &TForm1::Image36, DonorIonPicture, 592, 150, Hidden),
    carrier("Image37", &TForm1::Image37, DonorIonPicture, 608, 150, Shown),
    carrier("Image38", &TForm1::Image38, DonorIonPicture, 648, 150, Shown),
    carrier("Image39", &TForm1::Image39, DonorIonPicture, 696, 150, Shown),
    carrier("Image40", &TForm1::Image40, DonorIonPicture, 728, 150, Shown),
    carrier("Image11", &TForm1::Image11, HolePicture, 256, 225, Shown),
    carrier("Image43", &TForm1::Image43, HolePicture, 360, 225, Shown),
    carrier("Image44", &TForm1::Image44, HolePicture, 392, 225, Shown),
    carrier("Image41", &TForm1::Image41, ElectronPicture, 424, 100, Shown),
    carrier("Image42", &TForm1::Image42, ElectronPicture, 460, 100, Shown),
    carrier("Image1", &TForm1::Image1, ElectronPicture, 498, 100, Shown),
    carrier("Image6", &TForm1::Image6, ElectronPicture, 688, 100, Shown),
    carrier("Image2", &TForm1::Image2, ElectronPicture, 536, 100, Shown),
    carrier("Image7", &TForm1::Image7, ElectronPicture, 728, 100, Shown),
    carrier("Image3", &TForm1::Image3, ElectronPicture, 568, 100, Shown),
    carrier("Image8", &TForm1::Image8, ElectronPicture, 768, 100, Shown),
    carrier("Image4", &TForm1::Image4, ElectronPicture, 608, 100, Shown),
    carrier("Image9", &TForm1::Image9, ElectronPicture, 800, 100, Shown),
    carrier("Image5", &TForm1::Image5, ElectronPicture, 648, 100, Shown),
    carrier("Image10", &TForm1::Image10, ElectronPicture, 840, 100, Shown),
    image("Image47", &TForm1::Image47, &TForm1::Panel1, 360, 16, 41, 41, NegativeSpaceChargePicture, Hidden,
          Transparent),
    image("Image48", &TForm1::Image48, &TForm1::Panel1, 432, 16, 41, 41, PositiveSpaceChargePicture, Hidden,
          Transparent),
    carrier("Image51", &TForm1::Image51, AcceptorIonPicture, 360, 174, Shown),
    carrier("Image52", &TForm1::Image52, AcceptorIonPicture, 392, 174, Shown),
    carrier("Image53", &TForm1::Image53, DonorIonPicture, 768, 150, Shown),
    carrier("Image54", &TForm1::Image54, DonorIonPicture, 800, 150, Shown),
    label("Label2", &TForm1::Label2, &TForm1::Panel1, 8, 16, "P", FontId::SideTitle),
    label("Label3", &TForm1::Label3, &TForm1::Panel1, 799, 16, "N", FontId::SideTitle),

    panel("Panel2", &TForm1::Panel2, -8, 288, 185, 129, clSkyBlue, 3),
    // Its caption is the read-out of the scroll bar's stored position, in the language in use: the window writes it.
    label("Label1", &TForm1::Label1, &TForm1::Panel2, 28, 69, "", FontId::ReadOut),
    label("Label4", &TForm1::Label4, &TForm1::Panel2, 160, 93, "+", FontId::Polarity),
    label("Label5", &TForm1::Label5, &TForm1::Panel2, 16, 93, "-", FontId::Polarity),
    {.name = "ScrollBar1", .slot = &TForm1::ScrollBar1, .parent = &TForm1::Panel2, .left = 32, .top = 96,
     .width = 121, .height = 17, .minimum = LowestPosition, .maximum = HighestPosition, .enabled = false},
    {.name = "Button1", .slot = &TForm1::Button1, .parent = &TForm1::Panel2, .left = 56, .top = 24, .width = 75,
     .height = 25, .caption = "START", .font = FontId::ButtonText},

    panel("Panel3", &TForm1::Panel3, 24, 440, 217, 161, clWhite, 0),
    image("Image56", &TForm1::Image56, &TForm1::Panel3, 0, -16, 201, 185, CircuitPicture, Shown, Opaque),
    image("Image57", &TForm1::Image57, &TForm1::Panel3, 174, 13, 3, 108, VerticalStripPicture, Hidden, Transparent),
    image("Image65", &TForm1::Image65, &TForm1::Panel3, 105, 13, 64, 3, HorizontalStripPicture, Hidden, Transparent),
    image("Image67", &TForm1::Image67, &TForm1::Panel3, 119, 131, 60, 3, HorizontalStripPicture, Hidden, Transparent),
    image("Image68", &TForm1::Image68, &TForm1::Panel3, 33, 131, 63, 3, HorizontalStripPicture, Hidden, Transparent),
    image("Image69", &TForm1::Image69, &TForm1::Panel3, 72, 105, 41, 57, ReversedBatteryPicture, Hidden, Opaque),
    image("Image70", &TForm1::Image70, &TForm1::Panel3, 14, 30, 3, 112, VerticalStripPicture, Hidden, Transparent),
    image("Image58", &TForm1::Image58, &TForm1::Panel3, 14, 13, 59, 3, HorizontalStripPicture, Hidden, Transparent),

    timer("Timer1", &TForm1::Timer1, 200),
    timer("Timer2", &TForm1::Timer2, 300),
};

// The order is by kind, not by number: indexes 0 to 9 are electrons, 10 to 19 holes, 20 to 31
// acceptor ions and 32 to 43 donor ions. That is why Image51 and Image52 stand between Image30 and
// Image31: they are acceptors, at indexes 30 and 31, and Image31 follows at 32. Image41 to Image44
// are laid out with carrier() but have no entry here, so the roster is not a list of all such
// rows. Inserting an entry shifts the indexes of those after it.
Picture* TForm1::* const roster[] = {
    &TForm1::Image1,  &TForm1::Image2,  &TForm1::Image3,  &TForm1::Image4,  &TForm1::Image5,  &TForm1::Image6,
    &TForm1::Image7,  &TForm1::Image8,  &TForm1::Image9,  &TForm1::Image10, &TForm1::Image11, &TForm1::Image12,
    &TForm1::Image13, &TForm1::Image14, &TForm1::Image15, &TForm1::Image16, &TForm1::Image17, &TForm1::Image18,
    &TForm1::Image19, &TForm1::Image20, &TForm1::Image21, &TForm1::Image22, &TForm1::Image23, &TForm1::Image24,
    &TForm1::Image25, &TForm1::Image26, &TForm1::Image27, &TForm1::Image28, &TForm1::Image29, &TForm1::Image30,
    &TForm1::Image51, &TForm1::Image52, &TForm1::Image31, &TForm1::Image32, &TForm1::Image33, &TForm1::Image34,
    &TForm1::Image35, &TForm1::Image36, &TForm1::Image37, &TForm1::Image38, &TForm1::Image39, &TForm1::Image40,
    &TForm1::Image53, &TForm1::Image54,
};

} // namespace

// The span points into the static table, so it copies nothing and stays valid as long as the
// program runs. The records are const and cannot be changed through it.
std::span<const ComponentRecord> storedLayout()
{
    return layout;
}

// The entries are pointers to members, so they have to be applied to a form:
// form.*carrierRoster()[30] is that form's Image51. The picture pointers are read from the form at
// that moment, so they must have been set before.
std::span<Picture* TForm1::* const> carrierRoster()
{
    return roster;
}
