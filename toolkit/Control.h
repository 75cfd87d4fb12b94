#pragma once

#include <QWidget>

// A component without a window of its own (picture, paint box, label). It is
// drawn by its parent in creation order and always lies under the parent's
// windowed children (panels, buttons, scroll bars).
class Control : public QWidget {
public:
    explicit Control(QWidget* parent);

    int left() const { return x(); }
    int top() const { return y(); }
    bool visible() const { return !isHidden(); }

    // Writing the present value does nothing; otherwise the old and the new
    // area are repainted at the parent's next repaint.
    void setLeft(int left)
    {
        if (left != x())
            move(left, y());
    }
    void setTop(int top)
    {
        if (top != y())
            move(x(), top);
    }
    void setVisible(bool visible) override;

protected:
    // The colour of the parent's background, which shows where this draws nothing.
    QColor parentColor() const;
};
