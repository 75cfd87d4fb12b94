#pragma once

#include <QPushButton>

#include <functional>

// A push button whose click runs one handler. Space, Return and keypad Enter
// press it while it has the keyboard focus, once per key press; it then
// shows a dotted rectangle around its caption.
class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent);

    std::function<void()> onClick;

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
