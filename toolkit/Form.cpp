#include "toolkit/Form.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

Form::Form()
    : client_(new QWidget)
{
    auto* scrollArea = new QScrollArea(this);
    QPalette colors = client_->palette();
    colors.setColor(QPalette::Window, Qt::white);
    client_->setPalette(colors);
    client_->setAutoFillBackground(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(client_);
    // Qt's menu of scroll commands is in English; the program offers none.
    for (QScrollBar* bar : {scrollArea->horizontalScrollBar(), scrollArea->verticalScrollBar()})
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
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
