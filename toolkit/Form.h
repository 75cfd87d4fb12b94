#pragma once

#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

class QAction;
class QGraphicsProxyWidget;
class QGraphicsView;
class QMenu;
class QPainter;
class QScreen;
class QScrollArea;

// A top-level window whose client area holds the components in one fixed
// pixel space. When the window is smaller than its components, scroll bars
// appear; they have no menu of their own.
//
// The window's commands run on their keys in the window and in the
// full-screen view alike; a right click anywhere on the window, or the
// keyboard's menu key, opens the context menu of those the program lists
// there, each with its first key shown.
//
// F11 switches to the full-screen view and back; Esc also leaves it. In the
// full-screen view the client area fills the screen, scaled uniformly to the
// largest size that fits and centred on the client's colour; every component
// keeps working with the mouse and the keys, and draws at the scaled
// resolution. Leaving it returns the window to where it was, maximised if it
// was; where the window manager ends full screen itself, the view ends with
// it. A screen reader hears that the window's children changed.
//
// In a web browser the window is the page instead (showAsPage): the client
// area at its size where the page is large enough, scaled uniformly down to
// fit where it is not, centred on the client's colour.
class Form : public QWidget {
public:
    Form();

    // The parent of the window's own components.
    QWidget* client() const { return client_; }

    void setFullScreenView(bool on);
    bool inFullScreenView() const { return view_ != nullptr && !inPage_; }
    // A line that the full-screen view, where no caption shows, shows the
    // class in the white beside the client area (such as the pause); empty:
    // none.
    void setNotice(const QString& text);
    // Fills the screen, which in a browser is the page, with the client area
    // at the size placeWindow gave it, scaled down to fit where the screen is
    // smaller, for as long as the program runs; F11 and Esc change nothing.
    void showAsPage();
    // Moves the window to the same place on another screen, before it shows:
    // the full-screen view then fills that screen.
    void moveToScreen(QScreen* screen);
    // The view that scales the client area to fit: the full-screen view, or
    // in a browser the page's while the page is smaller than the client
    // area; none while the client area shows at its own size.
    QGraphicsView* scalingView() const { return view_; }

    // A command of the window that runs on any of the keys, which do not
    // repeat while held. The program names it (QAction::setText).
    QAction* addCommand(const QList<QKeySequence>& keys, std::function<void()> run);
    // The command that switches the full-screen view on F11 (and on the
    // desktop's own key for it), once for each press.
    QAction* fullScreenCommand() const { return fullScreenCommand_; }
    // The commands of the context menu, in order.
    void setContextMenu(const QList<QAction*>& commands);

    // The picture of the client area at its size when the window was placed,
    // as the window shows it now, drawn at a device pixel ratio: into an
    // image with that ratio, or on a painter whose units are the client
    // area's pixels, at the ratio of the painter's device transform. What
    // lies beyond the components is the client area's colour, whatever the
    // size of the window and in the full-screen view too.
    QSize pictureSize() const { return pictureSize_; }
    QImage picture(qreal ratio) const;
    void drawPicture(QPainter& painter) const;

protected:
    // Places the window at (left, top) with a client area of the given size,
    // and lets scroll bars show once it is smaller than its components.
    void placeWindow(int left, int top, QSize clientSize);

    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A finger lifted from the window leaves nothing drawn hovered.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A new caption is the window's new name: a screen reader hears it.
    void changeEvent(QEvent* event) override;

private:
    // The client area, at the given size, in a view that fills the window,
    // scaled uniformly to fit but never above maxScale, centred.
    void showInView(QSize clientSize, qreal maxScale);
    // The view and its scene gone; the client area is a window of its own.
    void removeView();
    // Fills the screen with the window.
    void fillScreen();
    // The client area back into the window from the view, which goes.
    void leaveView();
    // The page: the client area on it, centred, where it has room, else in
    // a view scaled down to fit.
    void fitPage();
    // Tells a screen reader that the window's children changed.
    void childrenChanged();

    QWidget* client_;
    bool inPage_ = false;
    QScrollArea* scrollArea_;
    QGraphicsView* view_ = nullptr;
    QGraphicsProxyWidget* proxy_ = nullptr;
    // Where the normal window stood, to return there.
    QRect normalGeometry_;
    bool wasMaximised_ = false;
    QSize pictureSize_;
    QAction* fullScreenCommand_;
    QMenu* contextMenu_ = nullptr;
    QString notice_;
};
