#pragma once

class QString;
class QWidget;

// Serves the components to screen readers through Qt's accessibility: the
// form is a window named by its caption, a label is static text named by its
// caption, a paint box and a named picture are images, the scroll bar takes a
// value only while it is enabled. A picture without an accessible name is
// decoration: its container does not list it, and neither a panel that holds
// nothing else. Installed once for the application, before any window
// (Application::Initialize).
void installAccessibility();

// Sets the description a screen reader reads for the widget. The present text
// changes nothing, so a screen reader is told only of real changes.
void describe(QWidget* widget, const QString& description);
