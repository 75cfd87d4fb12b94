#pragma once

#include "app/TForm1.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

class QMenu;

// A fresh main window per test, shown offscreen so that repaints run.
class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The client area as the user sees it now, in window pixels.
    QImage grabClient() const;
    // The colour of one window pixel in a grab.
    static QRgb pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

    std::unique_ptr<TForm1> form;
};

// The same window in English; the tests after it find the program Czech again.
class EnglishWindowTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// What the user sees beside the window: the popup menu that shows now, and
// the visible top-level window with the title; null where none shows.
QMenu* ShownMenu();
QWidget* ShownWindow(const QString& title);
