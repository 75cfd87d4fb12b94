#include "toolkit/Form.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows the scene of the client area scaled uniformly to the largest size
// that fits, centred.
class FittingView : public QGraphicsView {
public:
    FittingView(QGraphicsScene* scene, QWidget* client, QWidget* parent)
        : QGraphicsView(scene, parent)
        , client_(client)
    {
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
        const QRectF scene = sceneRect();
        const qreal scale = std::min(viewport()->width() / scene.width(), viewport()->height() / scene.height());
        setTransform(QTransform::fromScale(scale, scale));
    }

private:
    void moveFocus(bool forward)
    {
        QWidget* from = client_->focusWidget() ? client_->focusWidget() : client_;
        QWidget* candidate = from;
        do {
            candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
            if (candidate != client_ && candidate->isEnabled() && candidate->isVisibleTo(client_)
                && (candidate->focusPolicy() & Qt::TabFocus)) {
                candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        } while (candidate != from);
    }

    QWidget* client_;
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

    fullScreenCommand_ = addCommand({Qt::Key_F11}, [this] { setFullScreenView(!inFullScreenView()); });
    fullScreenCommand_->setAutoRepeat(true);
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
    if (event->type() == QEvent::WindowTitleChange) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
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

void Form::setFullScreenView(bool on)
{
    if (on == inFullScreenView())
        return;
    QWidget* focused = client_->focusWidget();
    if (on) {
        // 1. Remember the normal window's place and size.
        normalGeometry_ = geometry();
        // 2. A view in the client's colour, without frame or scroll bars, of
        // a scene that the client area then joins at the size of its
        // components. The view comes first: while the client area joins, a
        // screen reader already finds the form through it.
        auto* scene = new QGraphicsScene(this);
        view_ = new FittingView(scene, client_, this);
        view_->setFrameShape(QFrame::NoFrame);
        view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->setBackgroundBrush(client_->palette().window());
        scrollArea_->takeWidget();
        client_->resize(client_->minimumSize());
        proxy_ = new QGraphicsProxyWidget;
        scene->addItem(proxy_);
        proxy_->setWidget(client_);
        scene->setSceneRect(proxy_->geometry());
        // 3. The view instead of the scroll area.
        scrollArea_->hide();
        layout()->addWidget(view_);
        view_->show();
        // 4. The whole screen; where no window manager places it, the window
        // takes the screen's geometry itself.
        showFullScreen();
        setGeometry(screen()->geometry());
        layout()->activate();
        view_->setFocus();
    } else {
        // 1. The client area back into the scroll area, the view gone.
        proxy_->setWidget(nullptr);
        scrollArea_->setWidget(client_);
        scrollArea_->show();
        QGraphicsScene* scene = view_->scene();
        delete view_;
        delete scene;
        view_ = nullptr;
        proxy_ = nullptr;
        // 2. The normal window at its place and size.
        showNormal();
        setGeometry(normalGeometry_);
    }
    // The control that had the keyboard keeps it.
    if (focused)
        focused->setFocus();
}
