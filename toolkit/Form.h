#pragma once

#include <QWidget>

// A top-level window whose client area holds the components in one fixed
// pixel space. When the window is smaller than its components, scroll bars
// appear; they have no context menu.
class Form : public QWidget {
public:
    Form();

    // The parent of the window's own components.
    QWidget* client() const { return client_; }

protected:
    // Places the window at (left, top) with a client area of the given size,
    // and lets scroll bars show once it is smaller than its components.
    void placeWindow(int left, int top, QSize clientSize);

private:
    QWidget* client_;
};
