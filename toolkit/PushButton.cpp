/*
 * Routes Qt's clicked signal, whatever raised it, to one handler looked up at click time.
 */
#include "toolkit/PushButton.h"

#include <QKeyEvent>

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

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Auto-repeats are accepted too, so a held Return neither clicks again nor reaches the parent.
    event->accept();
    if (!event->isAutoRepeat())
        click();
}
