#pragma once

#include "app/TForm1.h"
#include "assets/Pictures.h"

#include <span>
#include <variant>

// The stored layout of the main window: every component with its parent,
// place, size and settings, in creation order.

enum class FontId {
    Window,      // "MS Sans Serif", 11 px
    ReadOut,     // "Times New Roman", 16 px, bold
    SideTitle,   // "MS Sans Serif", 32 px, bold
    Polarity,    // "MS Sans Serif", 19 px, bold
    ButtonText,  // "Times New Roman", 11 px, bold
};

using ComponentSlot = std::variant<Picture* TForm1::*, PaintBox* TForm1::*, Panel* TForm1::*, Label* TForm1::*,
                                   PushButton* TForm1::*, ScrollBar* TForm1::*, Timer* TForm1::*>;

struct ComponentRecord {
    const char* name;
    ComponentSlot slot;
    Panel* TForm1::*parent; // null: the window itself
    int left, top, width, height;
    bool visible = true;
    PictureKey picture = PictureKey::ElectronPicture; // pictures only
    bool transparent = false;                         // pictures only
    const char* caption = "";                         // labels and the button
    FontId font = FontId::Window;
    unsigned panelColor = 0xFFFFFF; // panels only
    int bevelWidth = 0;             // panels only
    int minimum = 0, maximum = 0;   // the scroll bar only
    bool enabled = true;            // the scroll bar and the timers
    int interval = 0;               // timers only
};

std::span<const ComponentRecord> storedLayout();

// The roster of carrier and ion pictures, Carriers[1..44] in index order.
std::span<Picture* TForm1::* const> carrierRoster();

// The window's client size: the stored outer size 911 x 649 less a 4-pixel
// frame and a 30-pixel caption bar.
inline constexpr int ClientWidth = 903;
inline constexpr int ClientHeight = 615;
inline constexpr int WindowLeft = 57;
inline constexpr int WindowTop = 20;
