#pragma once

#include <QPushButton>

#include <functional>

// A push button whose click runs one handler.
class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent);

    std::function<void()> onClick;

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
};
