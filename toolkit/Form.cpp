#include "toolkit/Form.h"

#include "toolkit/Accessibility.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows a scene scaled uniformly to the largest size that fits, centred.
class FittingView : public QGraphicsView {
public:
    using QGraphicsView::QGraphicsView;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        const QRectF scene = sceneRect();
        const qreal scale = std::min(viewport()->width() / scene.width(), viewport()->height() / scene.height());
        setTransform(QTransform::fromScale(scale, scale));
    }
};

} // namespace

Form::Form()
    : client_(new QWidget)
    , scrollArea_(new QScrollArea(this))
{
    installAccessibility();
    QPalette colors = client_->palette();
    colors.setColor(QPalette::Window, Qt::white);
    client_->setPalette(colors);
    client_->setAutoFillBackground(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(client_);
    // Qt's menu of scroll commands is in English; the program offers none.
    for (QScrollBar* bar : {scrollArea_->horizontalScrollBar(), scrollArea_->verticalScrollBar()})
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);

    connect(new QShortcut(Qt::Key_F11, this), &QShortcut::activated, this,
            [this] { setFullScreenView(!inFullScreenView()); });
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, [this] { setFullScreenView(false); });
}

void Form::placeWindow(int left, int top, QSize clientSize)
{
    QSize extent;
    for (const QObject* child : client_->children()) {
        if (const auto* component = qobject_cast<const QWidget*>(child))
            extent = extent.expandedTo(QSize(component->geometry().right() + 1, component->geometry().bottom() + 1));
    }
    client_->setMinimumSize(extent);
    move(left, top);
    resize(clientSize);
}

void Form::setFullScreenView(bool on)
{
    if (on == inFullScreenView())
        return;
    QWidget* focused = client_->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    if (on) {
        // 1. Remember the normal window's place and size.
        normalPosition_ = pos();
        normalSize_ = size();
        // 2. The client area, at the size of its components, into a scene.
        scrollArea_->takeWidget();
        client_->resize(client_->minimumSize());
        auto* scene = new QGraphicsScene(this);
        proxy_ = scene->addWidget(client_);
        scene->setSceneRect(proxy_->geometry());
        // 3. A view of it in the client's colour, without frame or scroll bars, instead of the scroll area.
        view_ = new FittingView(scene, this);
        view_->setFrameShape(QFrame::NoFrame);
        view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->setBackgroundBrush(client_->palette().window());
        scrollArea_->hide();
        layout()->addWidget(view_);
        // 4. The whole screen; where no window manager places it, the window
        // takes the screen's geometry itself.
        showFullScreen();
        setGeometry(screen()->geometry());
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
        move(normalPosition_);
        resize(normalSize_);
    }
    // The control that had the keyboard keeps it.
    if (focused)
        focused->setFocus();
}
