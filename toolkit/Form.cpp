#include "toolkit/Form.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The control after (or before) the one that has the keyboard in the client
// area, round and round, or the first (last) one where none has it: enabled,
// shown and taking the focus by Tab. None where the client area has none.
QWidget* nextControl(QWidget* client, bool forward)
{
    QWidget* from = client->focusWidget() ? client->focusWidget() : client;
    QWidget* candidate = from;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate != client && candidate->isEnabled() && candidate->isVisibleTo(client)
            && (candidate->focusPolicy() & Qt::TabFocus))
            return candidate;
    } while (candidate != from);
    return nullptr;
}

// A line of text across a strip of the screen, upright where the strip is
// wider than high, else turned to run down it, as large as the strip allows.
class NoticeStrip : public QWidget {
public:
    using QWidget::QWidget;

    void setText(const QString& text)
    {
        text_ = text;
        setAccessibleName(text);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const bool across = width() >= height();
        QRect line = rect();
        if (!across) {
            painter.translate(width(), 0);
            painter.rotate(90);
            line = QRect(0, 0, height(), width());
        }
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::clamp(line.height() * 2 / 3, 8, 32));
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(line, Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

// Of the margins that leave a client area room on a page with `free` pixels
// to spare, the one nearest the middle whose device position is a whole
// device pixel at the ratio, within a small tolerance: a browser's zoom gives
// ratios such as 1.100000023841858, at which no product is exactly whole.
// Where none within a few pixels of the middle is, the nearest to one.
int wholeDevicePixelNearCentre(int free, qreal ratio)
{
    constexpr qreal tolerance = 1e-3;
    constexpr int reach = 16;
    const auto offWhole = [ratio](int margin) {
        const qreal device = margin * ratio;
        return std::abs(device - std::round(device));
    };
    const int middle = free / 2;
    int best = middle;
    for (int distance = 0; distance <= reach; ++distance) {
        for (const int margin : {middle - distance, middle + distance}) {
            if (margin < 0 || margin > free)
                continue;
            if (offWhole(margin) <= tolerance)
                return margin;
            if (offWhole(margin) < offWhole(best))
                best = margin;
        }
    }
    return best;
}

// Shows the scene of the client area scaled uniformly to the largest size
// that fits, up to a largest scale, centred with its corner on a whole device
// pixel, so that a scale of 1 shows the client's pixels as they are.
class FittingView : public QGraphicsView {
public:
    FittingView(QGraphicsScene* scene, QWidget* client, qreal maxScale, QWidget* parent)
        : QGraphicsView(scene, parent)
        , client_(client)
        , maxScale_(maxScale)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        clientRect_ = scene->sceneRect();
    }

protected:
    bool event(QEvent* event) override
    {
        // Tab and Backtab move the keyboard along the client area's controls,
        // round and round as in the window; the scene alone would stop at the
        // end of the client area's chain.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool ctrlOrAlt = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !ctrlOrAlt) {
                moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
        return QGraphicsView::event(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        const QSizeF room = viewport()->size();
        const qreal scale = std::min({room.width() / clientRect_.width(), room.height() / clientRect_.height(), maxScale_});
        // The margins around the scaled client area, rounded down to whole
        // device pixels; the scene takes in the margins.
        const qreal ratio = devicePixelRatioF();
        const auto margin = [ratio](qreal free) { return std::floor(free / 2 * ratio) / ratio; };
        const QPointF corner(margin(room.width() - clientRect_.width() * scale),
                             margin(room.height() - clientRect_.height() * scale));
        setTransform(QTransform::fromScale(scale, scale));
        setSceneRect(QRectF(clientRect_.topLeft() - corner / scale, room / scale));
        shown_ = QRectF(corner, clientRect_.size() * scale).toAlignedRect();
        placeNotice();
    }

public:
    // A line in the white around the client area, where the class sees it;
    // empty: none.
    void setNotice(const QString& text)
    {
        if (text.isEmpty()) {
            delete notice_;
            notice_ = nullptr;
            return;
        }
        if (!notice_)
            notice_ = new NoticeStrip(this);
        notice_->setText(text);
        placeNotice();
        notice_->show();
    }

private:
    // The notice in the wider strip of white: below the client area, or
    // beside it on the right.
    void placeNotice()
    {
        if (!notice_)
            return;
        const QRect room = viewport()->rect();
        const QRect below(room.left(), shown_.bottom() + 1, room.width(), room.bottom() - shown_.bottom());
        const QRect beside(shown_.right() + 1, room.top(), room.right() - shown_.right(), room.height());
        const bool underneath = qint64(below.height()) * room.width() >= qint64(beside.width()) * room.height();
        notice_->setGeometry((underneath ? below : beside).adjusted(4, 4, -4, -4));
    }

    void moveFocus(bool forward)
    {
        if (QWidget* next = nextControl(client_, forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }

    QWidget* client_;
    qreal maxScale_;
    QRectF clientRect_;
    QRect shown_;             // where the client area shows, in the view
    NoticeStrip* notice_ = nullptr;
};

// The X server repeats a key held down as a release and a press at the same
// moment, which Qt takes for a repeat only where both reach it together; on a
// busy machine the press may come alone and run its command once more. A
// press at the very moment its key was released is a repeat, and runs no
// command: F11 held down switches once.
class RepeatedPressFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            released_ = {key->key(), key->timestamp()};
        } else if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->timestamp() != 0 && released_ == std::pair(key->key(), key->timestamp())) {
                // Taken by the widget with the keyboard, which does nothing with it.
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::pair<int, quint64> released_{Qt::Key_unknown, 0};
};

} // namespace

Form::Form()
    : client_(new QWidget)
    , scrollArea_(new QScrollArea(this))
{
    QPalette colors = client_->palette();
    colors.setColor(QPalette::Window, Qt::white);
    client_->setPalette(colors);
    client_->setAutoFillBackground(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(client_);
    // Qt's menu of scroll commands is in English: a right click on a scroll
    // bar opens the window's menu instead.
    for (QScrollBar* bar : {scrollArea_->horizontalScrollBar(), scrollArea_->verticalScrollBar()})
        bar->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);

    // F11, and the desktop's own key for full screen where it has another.
    QList<QKeySequence> fullScreenKeys{QKeySequence(Qt::Key_F11)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen)) {
        if (!fullScreenKeys.contains(key))
            fullScreenKeys.append(key);
    }
    fullScreenCommand_ = addCommand(fullScreenKeys, [this] { setFullScreenView(!inFullScreenView()); });
    QCoreApplication::instance()->installEventFilter(new RepeatedPressFilter(this));
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, [this] { setFullScreenView(false); });
}

QAction* Form::addCommand(const QList<QKeySequence>& keys, std::function<void()> run)
{
    auto* command = new QAction(this);
    command->setShortcuts(keys);
    command->setAutoRepeat(false);
    connect(command, &QAction::triggered, this, [run = std::move(run)] { run(); });
    addAction(command);
    return command;
}

void Form::setContextMenu(const QList<QAction*>& commands)
{
    delete contextMenu_;
    contextMenu_ = new QMenu(this);
    contextMenu_->addActions(commands);
}

void Form::contextMenuEvent(QContextMenuEvent* event)
{
    if (contextMenu_)
        contextMenu_->popup(event->globalPos());
    else
        event->ignore();
}

void Form::changeEvent(QEvent* event)
{
    // Full screen left another way than by the program (the window manager's
    // own key, a double click on the title bar): the view goes with it, and
    // the window keeps the state the window manager gave it.
    if (event->type() == QEvent::WindowStateChange && inFullScreenView()
        && (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowFullScreen)
        && !(windowState() & Qt::WindowFullScreen))
        leaveView();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A new caption is the window's new name; Qt 6.8 tells a screen reader
    // so itself, Qt 6.4 does not.
    if (event->type() == QEvent::WindowTitleChange) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
#endif
    QWidget::changeEvent(event);
}

QImage Form::picture(qreal ratio) const
{
    QImage image(pictureSize_ * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(client_->palette().color(QPalette::Window));
    client_->render(&image, QPoint(), QRect(QPoint(), pictureSize_));
    return image;
}

void Form::drawPicture(QPainter& painter) const
{
    painter.fillRect(QRect(QPoint(), pictureSize_), client_->palette().color(QPalette::Window));
    client_->render(&painter, QPoint(), QRect(QPoint(), pictureSize_));
}

void Form::placeWindow(int left, int top, QSize clientSize)
{
    QSize extent;
    for (const QObject* child : client_->children()) {
        if (const auto* component = qobject_cast<const QWidget*>(child))
            extent = extent.expandedTo(QSize(component->geometry().right() + 1, component->geometry().bottom() + 1));
    }
    client_->setMinimumSize(extent);
    pictureSize_ = clientSize;
    move(left, top);
    resize(clientSize);
}

void Form::moveToScreen(QScreen* screen)
{
    const QPoint origin = this->screen()->geometry().topLeft();
    setScreen(screen);
    move(screen->geometry().topLeft() + pos() - origin);
}

void Form::showInView(QSize clientSize, qreal maxScale)
{
    // A view in the client's colour, without frame or scroll bars, of a scene
    // that the client area then joins at the given size, as a window of its
    // own. The view comes first: while the client area joins, a screen
    // reader already finds the form through it.
    auto* scene = new QGraphicsScene(this);
    scene->setSceneRect(QRectF(QPointF(0, 0), clientSize));
    auto* view = new FittingView(scene, client_, maxScale, this);
    if (!inPage_)
        view->setNotice(notice_);
    view_ = view;
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setBackgroundBrush(client_->palette().window());
    scrollArea_->takeWidget();
    client_->setParent(nullptr);
    client_->resize(clientSize);
    proxy_ = new QGraphicsProxyWidget;
    scene->addItem(proxy_);
    proxy_->setWidget(client_);
    // The view instead of the scroll area; a screen reader hears that the
    // window's children changed.
    scrollArea_->hide();
    layout()->addWidget(view_);
    view_->show();
    childrenChanged();
}

void Form::removeView()
{
    proxy_->setWidget(nullptr);
    QGraphicsScene* scene = view_->scene();
    delete view_;
    delete scene;
    view_ = nullptr;
    proxy_ = nullptr;
}

void Form::setNotice(const QString& text)
{
    notice_ = text;
    if (inFullScreenView())
        static_cast<FittingView*>(view_)->setNotice(text);
}

void Form::fillScreen()
{
    // The screen the window is on. The window takes the screen's geometry
    // itself where no window manager places it, before it asks for full
    // screen: a geometry set later would end the full-screen state.
    setGeometry(screen()->geometry());
    showFullScreen();
    layout()->activate();
    if (view_)
        view_->setFocus();
}

void Form::showAsPage()
{
    if (inPage_)
        return;
    inPage_ = true;
    scrollArea_->takeWidget();
    scrollArea_->hide();
    client_->resize(pictureSize_);
    fillScreen();
    fitPage();
    // The keyboard on the first control, as a window that opens puts it.
    if (QWidget* first = nextControl(client_, true))
        first->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::fitPage()
{
    QWidget* focused = client_->focusWidget();
    const QSize room = size();
    if (room.width() >= pictureSize_.width() && room.height() >= pictureSize_.height()) {
        // The client area on the page itself, where it paints only what
        // changes and a screen reader finds it among the window's children.
        if (view_)
            removeView();
        if (client_->parentWidget() != this) {
            client_->setParent(this);
            client_->show();
            childrenChanged();
        }
        // Centred, at a place that is a whole device pixel too, so that the
        // lines stay sharp at any ratio. The window's own ratio is exact,
        // where the widget's may be rounded to a 65536th.
        const qreal ratio = windowHandle() ? windowHandle()->devicePixelRatio() : devicePixelRatioF();
        client_->move(wholeDevicePixelNearCentre(room.width() - pictureSize_.width(), ratio),
                      wholeDevicePixelNearCentre(room.height() - pictureSize_.height(), ratio));
    } else if (!view_) {
        // Scaled down to fit in a view.
        showInView(pictureSize_, 1);
    }
    if (focused)
        focused->setFocus();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (inPage_)
        fitPage();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // Qt turns a touch that no component takes into a mouse, which in a
    // scaled view stays over the component where the finger lifted and keeps
    // it hovered. Once that release has reached the component, the mouse
    // leaves the window.
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<const QMouseEvent*>(event);
        const QPointingDevice* device = release->pointingDevice();
        if (device && device->type() == QInputDevice::DeviceType::TouchScreen && release->buttons() == Qt::NoButton)
            QCoreApplication::postEvent(windowHandle(), new QEvent(QEvent::Leave));
    }
    return QWidget::eventFilter(watched, event);
}

void Form::paintEvent(QPaintEvent*)
{
    // Around the client area the page shows the client's colour.
    if (inPage_)
        QPainter(this).fillRect(rect(), client_->palette().window());
}

void Form::setFullScreenView(bool on)
{
    if (inPage_ || on == inFullScreenView())
        return;
    QWidget* focused = client_->focusWidget();
    if (on) {
        // 1. Remember the window's place and size, and whether it was maximised.
        normalGeometry_ = geometry();
        wasMaximised_ = isMaximized();
        // 2. The client area at the size of its components in a view, as
        //    large as the screen allows.
        showInView(client_->minimumSize(), std::numeric_limits<qreal>::infinity());
        // 3. The whole screen.
        fillScreen();
    } else {
        // 1. The client area back into the scroll area, the view gone.
        leaveView();
        // 2. The window as it was: maximised, or at its place and size.
        if (wasMaximised_) {
            showMaximized();
        } else {
            // At its place on the screen it filled.
            const QScreen* was = QGuiApplication::screenAt(normalGeometry_.center());
            const QPoint shift = screen()->geometry().topLeft() - (was ? was->geometry().topLeft() : QPoint());
            showNormal();
            setGeometry(normalGeometry_.translated(shift));
        }
    }
    // The control that had the keyboard keeps it.
    if (focused)
        focused->setFocus();
}

void Form::leaveView()
{
    QWidget* focused = client_->focusWidget();
    removeView();
    scrollArea_->setWidget(client_);
    scrollArea_->show();
    childrenChanged();
    if (focused)
        focused->setFocus();
}

void Form::childrenChanged()
{
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
}
