#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class QGraphicsProxyWidget;
class QGraphicsView;
class QScrollArea;

// A top-level window whose client area holds the components in one fixed
// pixel space. When the window is smaller than its components, scroll bars
// appear; they have no context menu.
//
// F11 switches to the full-screen view and back; Esc also leaves it. In the
// full-screen view the client area fills the screen, scaled uniformly to the
// largest size that fits and centred on the client's colour; every component
// keeps working with the mouse and the keys, and draws at the scaled
// resolution.
class Form : public QWidget {
public:
    Form();

    // The parent of the window's own components.
    QWidget* client() const { return client_; }

    void setFullScreenView(bool on);
    bool inFullScreenView() const { return view_ != nullptr; }
    // The full-screen view while it shows, otherwise none.
    QGraphicsView* fullScreenView() const { return view_; }

protected:
    // Places the window at (left, top) with a client area of the given size,
    // and lets scroll bars show once it is smaller than its components.
    void placeWindow(int left, int top, QSize clientSize);

private:
    QWidget* client_;
    QScrollArea* scrollArea_;
    QGraphicsView* view_ = nullptr;
    QGraphicsProxyWidget* proxy_ = nullptr;
    // Where the normal window stood, to return there.
    QRect normalGeometry_;
};
