#include "toolkit/PushButton.h"

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void PushButton::setCaption(const QString& caption)
{
    if (caption != text())
        setText(caption);
}
