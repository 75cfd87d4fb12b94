#include "toolkit/Form.h"

#include <QScrollArea>
#include <QVBoxLayout>

Form::Form()
    : scrollArea_(new QScrollArea(this))
    , client_(new QWidget)
{
    QPalette colors = client_->palette();
    colors.setColor(QPalette::Window, Qt::white);
    client_->setPalette(colors);
    client_->setAutoFillBackground(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(client_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
}

void Form::placeWindow(int left, int top, QSize clientSize)
{
    const QRect extent = client_->childrenRect();
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    move(left, top);
    resize(clientSize);
}
