#pragma once

#include <QDialog>

class QTextBrowser;

// The program's help, in the language in use: what each part of the main
// window shows, in a few sentences a pupil can follow, and every key and
// mouse action. A window of its own beside the main window; Esc closes it.
// Its text follows the size of the window, grows and shrinks with Ctrl and
// the mouse wheel or Ctrl++ and Ctrl+-, and a screen reader reads it.
class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget* parent);

private:
    QTextBrowser* text_;
};

// The help as HTML.
QString helpText();
